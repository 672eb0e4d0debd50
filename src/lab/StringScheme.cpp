// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lab/StringScheme.h"

#include "core/WideRegisters.h"
#include "lab/Pluck.h"
#include "lab/SchemeLoops.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kymata::lab {
namespace {

// The manual drive follows the hand with this time constant, s, so that a
// jump of the mouse or a key press sends a steep front rather than a step.
constexpr double manualLag = 0.03;

std::size_t index(int node)
{
    return static_cast<std::size_t>(node);
}

} // namespace

StringScheme::StringScheme(const LabSettings& settings) : settings_(settings), grid_(gridOf(settings))
{
    const auto nodes = index(grid_.segments + 1);
    state_.now.assign(nodes, 0.0);
    state_.before.assign(nodes, 0.0);
    next_.assign(nodes, 0.0);
    if (settings_.drive == Drive::Pulse) {
        state_.pulseStart = 0.0;
    }
    checkpoint_ = state_;
    if (settings_.drive == Drive::Pluck) {
        setShape(pluckShape(grid_.segments, settings_.pluckAt, settings_.amplitude));
    }
}

void StringScheme::changeSettings(const LabSettings& settings)
{
    if (settings.drive == Drive::Oscillator && settings_.drive != Drive::Oscillator) {
        state_.drivePhase = 0.0;
    }
    settings_.damping = settings.damping;
    settings_.drive = settings.drive;
    settings_.amplitude = settings.amplitude;
    settings_.duration = settings.duration;
    settings_.frequency = settings.frequency;
    settings_.end = settings.end;
    settings_.seconds = settings.seconds;
}

void StringScheme::startPulse()
{
    state_.pulseStart = time();
    state_.meter.rearm();
}

void StringScheme::watchProbes(int nodeA, int nodeB)
{
    state_.meter =
        SpeedMeter(nodeA, nodeB, settings_.amplitude / 2,
                   frontPassed(std::min(nodeA, nodeB)) ? SpeedMeter::Arming::NextPulse : SpeedMeter::Arming::Now);
}

bool StringScheme::frontPassed(int node) const
{
    const double travel = node * grid_.dx / grid_.speed;
    switch (settings_.drive) {
    case Drive::Pulse:
        return state_.pulseStart && time() > *state_.pulseStart + travel;
    case Drive::Oscillator:
        // The phase 2 pi f (t - t_start) the oscillator has run through.
        return state_.drivePhase > 2 * std::numbers::pi * settings_.frequency * travel;
    case Drive::Manual:
    case Drive::Pluck:
        // The hand moves at the probes' watching; a pluck sends no front
        // from the drive.
        return false;
    }
    return false;
}

void StringScheme::stopWatching()
{
    state_.meter = SpeedMeter();
}

// y^(-1) = y^0 + (alpha^2 / 2) D y^0 makes the first step give
// y^1 = y^(-1): a string released at rest, with or without damping.
void StringScheme::setShape(std::span<const double> shape)
{
    const int n = grid_.segments;
    std::copy_n(shape.begin(), std::min(shape.size(), state_.now.size()), state_.now.begin());
    const std::vector<double>& y = state_.now;
    const double half = grid_.courant * grid_.courant / 2;
    state_.before = y;
    for (int j = 1; j < n; ++j) {
        state_.before[index(j)] += half * (y[index(j + 1)] - 2 * y[index(j)] + y[index(j - 1)]);
    }
    if (settings_.end == RightEnd::Free) {
        state_.before[index(n)] += half * 2 * (y[index(n - 1)] - y[index(n)]);
    }
    state_.step = 0;
    checkpoint_ = state_;
    stopped_.reset();
}

double StringScheme::driveHeight(double t)
{
    switch (settings_.drive) {
    case Drive::Pulse: {
        // A raised-cosine pulse: y_0(t) = A sin^2(pi (t - t0) / D) for
        // 0 <= t - t0 <= D, smooth at both ends.
        if (!state_.pulseStart) {
            return 0.0;
        }
        const double s = (t - *state_.pulseStart) / settings_.duration;
        if (s < 0.0 || s > 1.0) {
            return 0.0;
        }
        const double wave = std::sin(std::numbers::pi * s);
        return settings_.amplitude * wave * wave;
    }
    case Drive::Oscillator:
        // y_0 = A sin(phi), phi advancing by 2 pi f dt a step, so that a
        // change of f bends the phase rather than breaking it.
        state_.drivePhase += 2 * std::numbers::pi * settings_.frequency * grid_.dt;
        return settings_.amplitude * std::sin(state_.drivePhase);
    case Drive::Manual:
        // y_0 <- y_0 + (target - y_0)(1 - e^(-dt / tau))
        return state_.now[0] + (manualTarget_ - state_.now[0]) * (1 - std::exp(-grid_.dt / manualLag));
    case Drive::Pluck:
        // The plucked string's left end is held.
        return 0.0;
    }
    return 0.0;
}

bool StringScheme::advanceTo(double t)
{
    const auto target = static_cast<std::int64_t>(std::floor(t / grid_.dt + 1e-9));
    return advance(target - state_.step);
}

bool StringScheme::advance(std::int64_t steps)
{
    // A frame's steps follow its painting on the same thread.
    releaseWideRegisters();
    for (std::int64_t k = 0; k < steps; ++k) {
        if (!step()) {
            return false;
        }
    }
    // Whatever the scheme hands out has been checked.
    return !stopped_ && checkLevels();
}

bool StringScheme::step()
{
    if (stopped_) {
        return false;
    }
    const int n = grid_.segments;
    const double a2 = grid_.courant * grid_.courant;
    const double g = settings_.damping * grid_.dt / 2;
    const double keep = 1 - g;
    const double inverse = 1 / (1 + g);

    // Interior: y_j^(n+1) = [2 y_j^n - (1 - g) y_j^(n-1) + alpha^2 (y_(j+1)^n - 2 y_j^n + y_(j-1)^n)] / (1 + g),
    // g = gamma dt / 2.
    stepInterior(state_.now, state_.before, next_, {.courantSquared = a2, .keep = keep, .inverse = inverse}, width_);

    const double* y = state_.now.data();
    const double* old = state_.before.data();
    double* fresh = next_.data();

    const double t0 = time();
    const double t1 = static_cast<double>(state_.step + 1) * grid_.dt;
    fresh[0] = driveHeight(t1);

    switch (settings_.end) {
    case RightEnd::Fixed:
        // y_N = 0.
        fresh[n] = 0.0;
        break;
    case RightEnd::Free:
        // The ghost node y_(N+1) = y_(N-1) (y_x = 0) in the interior formula:
        // y_N^(n+1) = [2 y_N^n - (1 - g) y_N^(n-1) + 2 alpha^2 (y_(N-1)^n - y_N^n)] / (1 + g).
        fresh[n] = (2 * y[n] - keep * old[n] + 2 * a2 * (y[n - 1] - y[n])) * inverse;
        break;
    case RightEnd::Absorbing:
        // The one-way equation y_t + c y_x = 0 centred between the last two
        // nodes and the two levels:
        // y_N^(n+1) = y_(N-1)^n + (alpha - 1) / (alpha + 1) (y_(N-1)^(n+1) - y_N^n).
        // At alpha = 1 it carries a wave out exactly.
        fresh[n] = y[n - 1] + (grid_.courant - 1) / (grid_.courant + 1) * (fresh[n - 1] - y[n]);
        break;
    }

    SpeedMeter& meter = state_.meter;
    if (meter.isWatching()) {
        const auto a = index(meter.nodeA());
        const auto b = index(meter.nodeB());
        meter.observe(t0, t1, y[a], fresh[a], y[b], fresh[b]);
    }
    state_.before.swap(state_.now);
    state_.now.swap(next_);
    ++state_.step;
    return state_.step % checkPeriod != 0 || checkLevels();
}

// Above alpha = 1 the shortest waves grow at most |g| = 2 alpha^2 - 1 +
// sqrt((2 alpha^2 - 1)^2 - 1) = 3.47 times a step (alpha = 1.2): from the
// limit, checkPeriod steps reach 10 m x 3.47^16 = 5e9 m, far from overflow.
// A check that finds a value past the limit (or not a number) goes back to
// the last checked state and stops there.
bool StringScheme::checkLevels()
{
    if (!allWithin(state_.now, largestDisplacement, width_) || !allWithin(state_.before, largestDisplacement, width_)) {
        state_ = checkpoint_;
        stopped_ = grid_.courant > 1.0 ? Stop::Unstable : Stop::TooLarge;
        return false;
    }
    checkpoint_ = state_;
    return true;
}

void StringScheme::restore(const SchemeState& state)
{
    state_ = state;
    checkpoint_ = state;
    next_.assign(state_.now.size(), 0.0);
    stopped_.reset();
}

double StringScheme::energy() const
{
    return energyOf(state_, settings_, grid_);
}

double energyOf(const SchemeState& state, const LabSettings& settings, const Grid& grid)
{
    const int n = grid.segments;
    const std::vector<double>& y = state.now;
    const std::vector<double>& old = state.before;
    const double m = settings.density * grid.dx;
    double kinetic = 0.0;
    for (int j = 0; j <= n; ++j) {
        const double v = (y[index(j)] - old[index(j)]) / grid.dt;
        kinetic += (j == 0 || j == n ? m / 2 : m) * v * v;
    }
    double potential = 0.0;
    for (int j = 0; j < n; ++j) {
        potential += (y[index(j + 1)] - y[index(j)]) * (old[index(j + 1)] - old[index(j)]);
    }
    return kinetic / 2 + settings.tension / grid.dx * potential / 2;
}

} // namespace kymata::lab
