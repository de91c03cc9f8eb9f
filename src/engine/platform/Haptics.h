#pragma once
// Haptics: the device's impact presets. The game asks only for light, medium and heavy impacts
// (through its VibrationManager, which owns the on/off switch and the pacing); how one feels is
// the device's business. Reach the installed one through Platform::Haptic().
class Haptics {
public:
    virtual ~Haptics() = default;
    // Whether something can vibrate now (a device may come and go while the game runs): the
    // settings offer the vibration switch only then.
    virtual bool IsAvailable() = 0;
    // Each plays one short impact now and returns at once; with no device they do nothing.
    virtual void Light() = 0;
    virtual void Medium() = 0;
    virtual void Heavy() = 0;
};
