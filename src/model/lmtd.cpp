#include "model/lmtd.hpp"

#include "model/fault_sites.hpp"
#include "model/sizing_steps.hpp"
#include "numeric/extended.hpp"

namespace zelvaronic {

void form_lmtd(const DesignCase& d, FlowArrangement& flow) {
    using fault_site::kLmtd;
    if (flow.choice == kCounterFlow) {
        store<&FlowArrangement::dT1>(kLmtd, flow, [&] { return extended(d.Th_in) - d.Tc_out; });
        store<&FlowArrangement::dT2>(kLmtd, flow, [&] { return extended(d.Th_out) - d.Tc_in; });
    } else {
        store<&FlowArrangement::dT1>(kLmtd, flow, [&] { return extended(d.Th_in) - d.Tc_in; });
        store<&FlowArrangement::dT2>(kLmtd, flow, [&] { return extended(d.Th_out) - d.Tc_out; });
    }

    // Equal differences are an ordinary exercise (student 40, counter flow);
    // the formula's limit there is the difference itself, not 0 / 0.
    if (flow.dT1 == flow.dT2 && flow.dT1 != 0.0f) {
        flow.LMTD = flow.dT1;
        return;
    }
    store<&FlowArrangement::LMTD>(
        kLmtd, flow, [&] { return (extended(flow.dT1) - flow.dT2) / natural_log(extended(flow.dT1) / flow.dT2); });
}

}  // namespace zelvaronic
