#include "model/lmtd.hpp"

#include "model/fault_sites.hpp"
#include "numeric/extended.hpp"

namespace zelvaronic {

void form_lmtd(const DesignCase& d, FlowArrangement& flow) {
    using fault_site::kLmtd;
    if (flow.choice == kCounterFlow) {
        flow.dT1 = evaluate({kLmtd, 1}, [&] { return extended(d.Th_in) - d.Tc_out; });
        flow.dT2 = evaluate({kLmtd, 2}, [&] { return extended(d.Th_out) - d.Tc_in; });
    } else {
        flow.dT1 = evaluate({kLmtd, 1}, [&] { return extended(d.Th_in) - d.Tc_in; });
        flow.dT2 = evaluate({kLmtd, 2}, [&] { return extended(d.Th_out) - d.Tc_out; });
    }

    // Equal differences are an ordinary exercise (student 40, counter flow);
    // the formula's limit there is the difference itself, not 0 / 0.
    if (flow.dT1 == flow.dT2 && flow.dT1 != 0.0f) {
        flow.LMTD = flow.dT1;
        return;
    }
    flow.LMTD = evaluate({kLmtd, 3},
                         [&] { return (extended(flow.dT1) - flow.dT2) / natural_log(extended(flow.dT1) / flow.dT2); });
}

}  // namespace zelvaronic
