#include "model/design_case.hpp"

#include "model/fault_sites.hpp"
#include "model/sizing_steps.hpp"
#include "numeric/extended.hpp"

namespace zelvaronic {

// Each default is stored before the next one is formed from it.
void set_defaults(DesignCase& design, float N) {
    using fault_site::kDesignCase;
    design.k_wall = 40.0f;
    design.Tc_in = 20.0f;
    design.Tc_out = N;
    store<&DesignCase::Th_in>(kDesignCase, design, [&] { return extended(N) * 1.5f; });
    store<&DesignCase::Th_out>(kDesignCase, design, [&] { return extended(design.Th_in) - design.Tc_in; });
    store<&DesignCase::Mc>(kDesignCase, design, [&] { return extended(N) * 1000.0f / 2.0f; });
}

}  // namespace zelvaronic
