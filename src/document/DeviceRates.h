#pragma once

#include <utility>
#include <vector>

class QPaintDevice;

namespace vevezo {

// The ratio of devices' physical to logical resolution, found once per device: the device pixel
// ratio of a screen or image, 1 for printers, the primary screen's for no device.
class DeviceRates {
public:
    double Rate(const QPaintDevice* device);

private:
    std::vector<std::pair<const QPaintDevice*, double>> rates_;
};

} // namespace vevezo
