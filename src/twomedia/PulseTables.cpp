#include "twomedia/PulseTables.h"

#include "twomedia/Amplitudes.h"

namespace kymata::twomedia {
namespace {

constexpr int lastSourceRow = 2500;
constexpr int lastStep = 1500;

// The source bead's displacement: it starts at -A/50, rises by A dt/50 a
// row up to row w, falls by the same step until row 2w - 1 and rests at 0
// from row 2w on:
//   t <= w:     A (t dt - 1) / 50
//   w < t < 2w: A (w dt - 1) / 50 + A (w dt - t dt) / 50
void fillSourceColumn(Table& y, int source, double a, int w, double dt)
{
    for (int t = 0; t <= lastSourceRow; ++t) {
        if (t <= w) {
            y(source, t) = a * (t * dt - 1) / 50;
        } else if (t < 2 * w) {
            y(source, t) = a * (w * dt - 1) / 50 + a * (w * dt - t * dt) / 50;
        } else {
            y(source, t) = 0.0;
        }
    }
}

} // namespace

PulseOutcome computeTwoMediaPulses(ProgramState& state, const PulseControls& controls)
{
    const float s1 = speedFromScroll(controls.speed1Value);
    const float s2 = speedFromScroll(controls.speed2Value);
    state.dx = 1;
    state.dt = 0.6;
    const double dt = state.dt;
    const int dx = state.dx;
    const double r1 = s1 * dt / dx;
    const double r2 = s2 * dt / dx;
    const int w = controls.width;
    const float height = pulseHeight(controls.heightScale, controls.amplitudeSetting);
    const double a = height;

    Table& y = state.pulseTable;
    Table& s = state.slopeTable;
    Table& v = state.velocityTable;
    const int n = state.nodeCount2;
    const int half = n / 2;

    fillSourceColumn(y, n, a, w, dt);

    const PulseOutcome outcome{reflectionRatio(s1, s2), firstPulseAmplitude(dt, w, height),
                               controls.endRule == EndRule::Fixed};

    // The wave equation as a first-order pair on a staggered grid: V is the
    // velocity of bead i, S the slope between beads i and i+1, and
    //   V_t = s S_x,  S_t = V_x,  Y_t = V,
    // so a speed parameter s moves the pulse sqrt(s) beads per unit of time.
    // Each row advances the velocities from the old slopes, then the slopes
    // from the new velocities:
    //   V(i, n+1) = V(i, n) + r (S(i, n) - S(i-1, n)),   r = s dt / dx
    //   S(i, n+1) = S(i, n) + dt (V(i+1, n+1) - V(i, n+1)) / dx
    //   Y(i, n+1) = Y(i, n) + dt V(i, n+1)
    // Beads go from the source down to bead 0, so bead i+1 of the new row is
    // ready when bead i needs it. The source's velocity is the slope of its
    // column: A/50 while it rises, -A/50 while it falls, 0 at the turn.
    // A free end adds the two slopes beside bead 0; a fixed end holds it at
    // 0 and only advances the slope next to it.
    for (int step = 0; step <= lastStep; ++step) {
        const int next = step + 1;
        if (step < w) {
            v(n, next) = a / 50;
        } else if (step > w && step < 2 * w) {
            v(n, next) = -a / 50;
        } else {
            v(n, next) = 0.0;
        }
        for (int i = n - 1; i >= 0; --i) {
            if (i == 0 && controls.endRule == EndRule::Fixed) {
                y(0, next) = 0.0;
                s(0, next) = s(0, step) + dt * v(1, next) / dx;
                continue;
            }
            if (i == 0) {
                v(0, next) = v(0, step) + r1 * (s(0, step) + s(1, step));
            } else {
                const double r = i >= half ? r2 : r1;
                v(i, next) = v(i, step) + r * (s(i, step) - s(i - 1, step));
            }
            s(i, next) = s(i, step) + dt * (v(i + 1, next) - v(i, next)) / dx;
            y(i, next) = y(i, step) + dt * v(i, next);
        }
    }
    return outcome;
}

} // namespace kymata::twomedia
