#pragma once

namespace vevezo {

class Canvas;

// The number a script sees as a canvas's device handle: valid while its DeviceHandle lives and
// never given out again afterwards, so that a number kept beyond a drawing finds no canvas.
class DeviceHandle {
public:
    // Without a canvas the handle is 0.
    explicit DeviceHandle(Canvas* canvas);
    ~DeviceHandle();
    DeviceHandle(const DeviceHandle&) = delete;
    DeviceHandle& operator=(const DeviceHandle&) = delete;

    int Value() const { return value_; }

private:
    int value_ = 0;
};

// The canvas a live handle stands for; none for 0, a released handle or any other number.
Canvas* CanvasOfHandle(int handle);

} // namespace vevezo
