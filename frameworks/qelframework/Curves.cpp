// Levels-and-curves evaluation. A curve runs from a low point to a high point
// (normalised coordinates). Between them, curve coordinates (u, w) are used:
// u is x rescaled to [0, 1] between the end points, and w is the rescaled y
// seen through the gamma G(w) = w^g with g = 2^(-2 gamma) (gamma 0 is neutral).
// The middle points live in curve coordinates; the curve through them is a
// monotone cubic Hermite spline (Fritsch-Carlson) from (0, 0) to (1, 1).

#include "qelframework/Curves.h"

#include <algorithm>
#include <cmath>

namespace Qel {

namespace {

double gammaExponent(float gamma) {
    return std::pow(2.0, -2.0 * std::clamp(static_cast<double>(gamma), -1.0, 1.0));
}

double clamp01(double v) { return std::isnan(v) ? 0.0 : std::clamp(v, 0.0, 1.0); }

struct Spline {
    std::vector<double> x, y, slope;

    double operator()(double u) const {
        if (u <= x.front()) return y.front();
        if (u >= x.back()) return y.back();
        const size_t k =
            static_cast<size_t>(std::upper_bound(x.begin(), x.end(), u) - x.begin()) - 1;
        const double h = x[k + 1] - x[k];
        const double t = (u - x[k]) / h;
        const double t2 = t * t, t3 = t2 * t;
        return (2 * t3 - 3 * t2 + 1) * y[k] + (t3 - 2 * t2 + t) * h * slope[k] +
               (-2 * t3 + 3 * t2) * y[k + 1] + (t3 - t2) * h * slope[k + 1];
    }
};

// Knots (0,0), the middle points sorted by u with equal u merged (mean w)
// and points at or beyond the ends dropped, then (1,1).
Spline buildSpline(const std::vector<PointF>& middle) {
    std::vector<std::pair<double, double>> points;
    for (const PointF& p : middle) {
        if (!std::isfinite(p.first) || !std::isfinite(p.second)) continue;
        if (p.first <= 0.0f || p.first >= 1.0f) continue;
        points.emplace_back(p.first, clamp01(p.second));
    }
    std::stable_sort(points.begin(), points.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    Spline s;
    s.x.push_back(0.0);
    s.y.push_back(0.0);
    for (size_t i = 0; i < points.size();) {
        size_t j = i;
        double sum = 0.0;
        while (j < points.size() && points[j].first == points[i].first) sum += points[j++].second;
        s.x.push_back(points[i].first);
        s.y.push_back(sum / static_cast<double>(j - i));
        i = j;
    }
    s.x.push_back(1.0);
    s.y.push_back(1.0);

    const size_t n = s.x.size();
    std::vector<double> delta(n - 1);
    for (size_t k = 0; k + 1 < n; ++k) delta[k] = (s.y[k + 1] - s.y[k]) / (s.x[k + 1] - s.x[k]);
    s.slope.assign(n, 0.0);
    s.slope[0] = delta[0];
    s.slope[n - 1] = delta[n - 2];
    for (size_t k = 1; k + 1 < n; ++k)
        s.slope[k] = (delta[k - 1] * delta[k] <= 0.0) ? 0.0 : (delta[k - 1] + delta[k]) / 2.0;
    // Fritsch-Carlson limits keep each segment monotone.
    for (size_t k = 0; k + 1 < n; ++k) {
        if (delta[k] == 0.0) {
            s.slope[k] = s.slope[k + 1] = 0.0;
            continue;
        }
        const double a = s.slope[k] / delta[k], b = s.slope[k + 1] / delta[k];
        if (a < 0.0) s.slope[k] = 0.0;
        if (b < 0.0) s.slope[k + 1] = 0.0;
        const double r = a * a + b * b;
        if (r > 9.0) {
            const double tau = 3.0 / std::sqrt(r);
            s.slope[k] = tau * a * delta[k];
            s.slope[k + 1] = tau * b * delta[k];
        }
    }
    return s;
}

}  // namespace

PointF NormCoordinatesToLACCoordinates(float gamma, PointF point, PointF low, PointF high) {
    const double dx = static_cast<double>(high.first) - low.first;
    const double dy = static_cast<double>(high.second) - low.second;
    const double u = dx != 0.0 ? (point.first - low.first) / dx : 0.0;
    const double w =
        dy != 0.0 ? std::pow(clamp01((point.second - low.second) / dy), 1.0 / gammaExponent(gamma))
                  : u;
    return {static_cast<float>(u), static_cast<float>(w)};
}

PointF LACCoordinatesToNormCoordinates(float gamma, PointF point, PointF low, PointF high) {
    const double x = low.first + static_cast<double>(point.first) *
                                     (static_cast<double>(high.first) - low.first);
    const double y = low.second + (static_cast<double>(high.second) - low.second) *
                                      std::pow(clamp01(point.second), gammaExponent(gamma));
    return {static_cast<float>(x), static_cast<float>(y)};
}

void ComputeLAC(float gamma, PointF low, PointF high, const std::vector<PointF>& middle,
                std::vector<PointF>& samples) {
    const Spline spline = buildSpline(middle);
    const double g = gammaExponent(gamma);
    const double dx = static_cast<double>(high.first) - low.first;
    for (PointF& sample : samples) {
        const double x = sample.first;
        double y;
        if (x <= low.first) {
            y = low.second;
        } else if (x >= high.first || dx <= 0.0) {
            y = high.second;
        } else {
            const double u = (x - low.first) / dx;
            y = low.second +
                (static_cast<double>(high.second) - low.second) * std::pow(clamp01(spline(u)), g);
        }
        sample.second = static_cast<float>(clamp01(y));
    }
}

}  // namespace Qel
