/*
 * Tracks the innermost ScopedServices through one pointer and falls back to a lazily built
 * locale-only set. Each scope restores the pointer it displaced.
 */
#include "common/Services.h"

namespace vevezo {

namespace {

const Services* installed = nullptr;

const Services& LocaleOnly() {
    static const Services services = [] {
        Services s;
        s.formats = FormatSettings::FromLocale(QLocale::system());
        return s;
    }();
    return services;
}

} // namespace

const Services& CurrentServices() {
    return installed ? *installed : LocaleOnly();
}

ScopedServices::ScopedServices(Services services)
    : services_(std::move(services)), previous_(installed) {
    installed = &services_;
}

ScopedServices::~ScopedServices() {
    installed = previous_;
}

} // namespace vevezo
