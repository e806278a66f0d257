// Every design the exercise offers with the defaults: students 1 to 99, both
// flows, the nine catalogue tubes and the velocities 0.5, 1, 1.5 and 2, from
// the property lookup to the pass search, faults included. Each stored value
// is compared, through digests of its bits, with what the program computed
// before its arithmetic became portable code (on the x87 unit): one digest a
// step across all designs, so that a difference names its step, and one a
// student, so that it names the design.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "model/design_case.hpp"
#include "model/lmtd.hpp"
#include "model/passes.hpp"
#include "model/single_pass.hpp"
#include "model/state.hpp"
#include "model/tube_catalogue.hpp"
#include "model/water_properties.hpp"
#include "model/water_table.hpp"
#include "numeric/extended.hpp"
#include "support/reference_design.hpp"

namespace zelvaronic {
namespace {

class Digest {
public:
    void add(std::uint32_t word) {
        for (int i = 0; i < 4; ++i) {
            value_ ^= (word >> (8 * i)) & 0xFF;
            value_ *= 0x100000001B3;
        }
    }
    std::uint64_t value() const { return value_; }

private:
    std::uint64_t value_ = 0xCBF29CE484222325;
};

// The values of one run of designs, step by step in the order they are formed.
class Record {
public:
    explicit Record(Digest& student) : student_(student) {}
    void value(const std::string& step, float v) { add(step, std::bit_cast<std::uint32_t>(v)); }
    void fault(const RunTimeFault& f) {
        add("fault", static_cast<std::uint32_t>(f.kind) << 16 | f.where.module);
        add("fault", f.where.step);
    }
    static std::map<std::string, Digest>& steps() {
        static std::map<std::string, Digest> digests;
        return digests;
    }
    static std::vector<std::string>& order() {
        static std::vector<std::string> names;
        return names;
    }

private:
    void add(const std::string& step, std::uint32_t bits) {
        if (!steps().contains(step)) order().push_back(step);
        steps()[step].add(bits);
        student_.add(bits);
    }
    Digest& student_;
};

void record_properties(Record& record, const ProgramState& s) {
    record.value("Tc_avg", s.Tc_avg);
    record.value("Th_avg", s.Th_avg);
    record.value("film temperature", film_temperature(s));
    for (const auto& [side, props] : {std::pair{"cold", s.cold}, std::pair{"hot", s.hot}}) {
        const std::string name = side;
        record.value(name + " rho", props.rho);
        record.value(name + " cp", props.cp);
        record.value(name + " k", props.k);
        record.value(name + " mu", props.mu);
        record.value(name + " Pr", props.Pr);
    }
}

// One design from the flow choice to the pass search, as the screens run it.
void record_design(Record& record, ProgramState& s, float flow, const TubeDiameters& tube, float velocity) {
    try {
        s.flow.choice = flow;
        form_lmtd(s.design, s.flow);
        record.value("dT1", s.flow.dT1);
        record.value("dT2", s.flow.dT2);
        record.value("LMTD", s.flow.LMTD);
        s.tube.d_out = tube.d_out;
        s.tube.d_in = tube.d_in;
        s.sizing.v_c = velocity;
        compute_design(s.design, s.cold, s.hot, s.flow, s.tube, s.sizing);
        for (const char* name : testing::kSizingNames)
            record.value(name, std::bit_cast<float>(testing::bits_of(s.sizing, name)));
        PassChoice passes;
        const bool fits = search_passes(s.sizing, s.tube.d_out, passes);
        record.value("pass search fits", fits ? 1.0f : 0.0f);
        record.value("n_pass", passes.n_pass);
        record.value("L_n", passes.L_n);
        record.value("D_n", passes.D_n);
        record.value("LD", passes.LD);
    } catch (const RunTimeFault& fault) {
        record.fault(fault);
    }
}

struct StepDigest {
    const char* step;
    std::uint64_t digest;
};

// The digests of the x87 build, step by step and student by student.
constexpr StepDigest kStepDigests[] = {
#include "design_sweep_steps.inc"
};
constexpr std::uint64_t kStudentDigests[] = {
#include "design_sweep_students.inc"
};

TEST(DesignSweep, EveryDesignStoresTheValuesItStoredOnTheX87) {
    ProgramState state;
    load_property_table(state);
    std::vector<std::uint64_t> students;
    for (int N = 1; N <= 99; ++N) {
        Digest student;
        Record record(student);
        try {
            state.student_number = static_cast<float>(N);
            set_defaults(state.design, state.student_number);
            lookup_mean_properties(state);
            record_properties(record, state);
            for (const float flow : {kParallelFlow, kCounterFlow})
                for (const TubeDiameters& tube : kTubeCatalogue)
                    for (const float velocity : {0.5f, 1.0f, 1.5f, 2.0f})
                        record_design(record, state, flow, tube, velocity);
        } catch (const RunTimeFault& fault) {
            record.fault(fault);
        }
        students.push_back(student.value());
    }

    std::string steps_now, students_now;
    for (const std::string& step : Record::order()) {
        char line[96];
        std::snprintf(line, sizeof line, "    {\"%s\", 0x%016llx},\n", step.c_str(),
                      static_cast<unsigned long long>(Record::steps()[step].value()));
        steps_now += line;
    }
    for (std::size_t i = 0; i < students.size(); ++i) {
        char line[40];
        std::snprintf(line, sizeof line, "0x%016llx,%s", static_cast<unsigned long long>(students[i]),
                      i % 4 == 3 ? "\n" : " ");
        students_now += line;
    }

    // The first step that differs is where the designs part; later steps
    // follow from it.
    ASSERT_EQ(std::size(kStepDigests), Record::order().size()) << "the steps now:\n" << steps_now;
    for (const StepDigest& expected : kStepDigests)
        EXPECT_EQ(Record::steps()[expected.step].value(), expected.digest) << "step " << expected.step;
    ASSERT_EQ(std::size(kStudentDigests), students.size()) << "the students now:\n" << students_now;
    for (std::size_t i = 0; i < students.size(); ++i) EXPECT_EQ(students[i], kStudentDigests[i]) << "student " << i + 1;
    if (HasFailure()) std::printf("the digests now:\n%s\n%s\n", steps_now.c_str(), students_now.c_str());
}

}  // namespace
}  // namespace zelvaronic
