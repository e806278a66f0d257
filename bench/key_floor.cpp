// The floor the answer key's speed is set against: the same formulas for the
// same grid, worked out in plain double from scratch, with nothing written
// but the figure. It shows what the key's exact arithmetic and its texts cost.
//
//   zelvaronic_key_floor STUDENTS VELOCITIES   (the grid: students 1 to
//   STUDENTS, both flows, the nine tubes, VELOCITIES velocities from 0.5 up)
// prints: designs seconds
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "model/state.hpp"
#include "model/tube_catalogue.hpp"
#include "model/water_table.hpp"

namespace {

using zelvaronic::PropertyTable;

struct Props {
    double rho = 0, cp = 0, k = 0, mu = 0, Pr = 0;
};

// Linear between the table's points: every 10 degrees to 100, every 20 to 200.
Props properties(const PropertyTable& t, double T) {
    if (!(T >= 0 && T <= 200)) return {};
    const double step = T < 100 ? 10 : 20;
    const double base = T < 100 ? 0 : 100;
    const auto lo = static_cast<std::size_t>(base + std::floor((T - base) / step) * step);
    const std::size_t hi = lo + static_cast<std::size_t>(step) > 200 ? lo : lo + static_cast<std::size_t>(step);
    const double share = hi == lo ? 0 : (T - static_cast<double>(lo)) / step;
    auto line = [&](const std::array<float, zelvaronic::kTableSize>& P) { return P[lo] + (P[hi] - P[lo]) * share; };
    return {line(t.rho), line(t.cp), line(t.k), line(t.mu), line(t.Pr)};
}

// One design, as the exercise orders it; a value that cannot be formed ends it.
double design(const PropertyTable& table, double N, bool counter, double d_out, double d_in, double v_c) {
    const double Tc_in = 20, Tc_out = N, Th_in = N * 1.5, Th_out = Th_in - Tc_in, Mc = N * 1000 / 2;
    const double Tc_avg = (Tc_in + Tc_out) / 2, Th_avg = (Th_in + Th_out) / 2;
    const Props cold = properties(table, Tc_avg), hot = properties(table, Th_avg);
    const double film = (Tc_avg + Th_avg) / 2;
    const double dT1 = counter ? Th_in - Tc_out : Th_in - Tc_in;
    const double dT2 = counter ? Th_out - Tc_in : Th_out - Tc_out;
    const double LMTD = dT1 == dT2 ? dT1 : (dT1 - dT2) / std::log(dT1 / dT2);
    if (!std::isfinite(LMTD)) return film;

    const double pi = 3.1415927, t_wall = (d_out - d_in) / 2;
    const double Q = (Tc_out - Tc_in) * Mc * cold.cp;
    const double Mh = Q / ((Th_in - Th_out) * hot.cp);
    const double Mc_s = Mc / 3600;
    const double N_tubes = std::floor(Mc_s / (std::pow(d_in, 2) * cold.rho * v_c * pi) * 4);
    const double Re_c = v_c * d_in * cold.rho / cold.mu;
    const double Nu_c = std::pow(Re_c, 0.8) * std::pow(cold.Pr, 0.4) * 0.023;
    const double alpha_in = cold.k * Nu_c / d_in;
    const double D_shell = std::sqrt(std::pow(d_out, 2) * N_tubes) * 1.36;
    const double A_flow = (std::pow(D_shell, 2) - std::pow(d_out, 2) * N_tubes) * pi / 4;
    const double P_wet = (N_tubes * d_out + D_shell) * pi;
    const double D_h = 4 * A_flow / P_wet;
    const double v_h = Mh / (3600 * hot.rho * A_flow);
    const double Re_h = hot.rho * v_h * D_h / hot.mu;
    const double Nu_h = std::pow(Re_h, 0.8) * std::pow(hot.Pr, 0.4) * 0.023;
    const double alpha_out = hot.k * Nu_h / D_h;
    const double K = 1 / (1 / alpha_in + t_wall / 40 + 1 / alpha_out);
    const double A = Q / (LMTD * K);
    const double L_single = A / (N_tubes * d_out * pi);
    if (!std::isfinite(L_single)) return film;

    for (double n = 1; n <= 100; ++n) {
        const double L_n = A / (n * N_tubes * d_out * pi);
        const double D_n = std::sqrt(std::pow(d_out, 2) * N_tubes * n) * 1.36;
        const double LD = L_n / D_n;
        if (LD > 3 && LD < 6) return L_single + n;
    }
    return L_single;
}

}  // namespace

int main(int argc, char** argv) {
    const int students = argc > 1 ? std::atoi(argv[1]) : 99;
    const int velocities = argc > 2 ? std::atoi(argv[2]) : 1;
    zelvaronic::ProgramState state;
    zelvaronic::load_property_table(state);

    const auto start = std::chrono::steady_clock::now();
    double sum = 0;
    long designs = 0;
    for (int N = 1; N <= students; ++N)
        for (bool counter : {false, true})
            for (const auto& tube : zelvaronic::kTubeCatalogue)
                for (int v = 0; v < velocities; ++v) {
                    sum += design(state.table, N, counter, tube.d_out, tube.d_in, 0.5 + 0.5 * v);
                    ++designs;
                }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The sum is used, so that no design can be left out.
    std::printf("%ld %.6f%s\n", designs, seconds, sum == 1.5 ? " " : "");
    return 0;
}
