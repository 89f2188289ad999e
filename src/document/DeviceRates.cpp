/*
 * Looks up each device's ratio by a linear search of the cached pairs, and works it out and
 * appends it the first time that device is asked for.
 */
#include "document/DeviceRates.h"

#include <QGuiApplication>
#include <QPaintDevice>
#include <QScreen>

namespace vevezo {

double DeviceRates::Rate(const QPaintDevice* device) {
    for (const auto& [known, rate] : rates_) {
        if (known == device) {
            return rate;
        }
    }
    // The rate stays 1 for printers, for a device whose ratio is not positive, and when no device
    // is given and there is no primary screen.
    double rate = 1.0;
    if (device) {
        // Logical and physical resolution differ by the device pixel ratio.
        if (device->devType() != QInternal::Printer && device->devicePixelRatio() > 0) {
            rate = device->devicePixelRatio();
        }
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        rate = screen->devicePixelRatio() > 0 ? screen->devicePixelRatio() : 1.0;
    }
    rates_.emplace_back(device, rate);
    return rate;
}

} // namespace vevezo
