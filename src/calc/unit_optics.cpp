#include "calc/unit_optics.h"

StackOptics CombinePanes(std::span<const BandOptics> panes) {
    const int n = static_cast<int>(panes.size());
    StackOptics stack;
    stack.transmittance = panes[0].transmittance;
    stack.reflectance = panes[0].reflectance;
    stack.reflectanceBack = panes[0].reflectanceBack;
    for (int k = 1; k < n; ++k) {
        const BandOptics& pane = panes[k];
        const double d = 1.0 - stack.reflectanceBack * pane.reflectance;
        const double t = stack.transmittance;
        stack.transmittance = t * pane.transmittance / d;
        stack.reflectance += t * t * pane.reflectance / d;
        stack.reflectanceBack = pane.reflectanceBack +
                                pane.transmittance * pane.transmittance * stack.reflectanceBack / d;
    }

    // Front reflectance of the panes from k to the room side, built from the room side.
    std::array<double, kMaxPanes + 1> inner{};
    for (int k = n - 1; k >= 0; --k) {
        const BandOptics& pane = panes[k];
        const double beyond = inner[k + 1];
        inner[k] = pane.reflectance + pane.transmittance * pane.transmittance * beyond /
                                          (1.0 - pane.reflectanceBack * beyond);
    }
    // The flux reaching pane k from outdoors (a) and from indoors (b): b is a of the next pane
    // reflected by the panes beyond, and a of the next pane what leaves this one towards them.
    double a = 1.0;
    for (int k = 0; k < n; ++k) {
        const BandOptics& pane = panes[k];
        const double next = a * pane.transmittance / (1.0 - pane.reflectanceBack * inner[k + 1]);
        const double b = next * inner[k + 1];
        stack.absorptance[k] = a * (1.0 - pane.transmittance - pane.reflectance) +
                               b * (1.0 - pane.transmittance - pane.reflectanceBack);
        a = next;
    }
    return stack;
}
