#pragma once

struct PlayerData;

namespace platform {
class Animator;
}

// What a survivor's weapon reads of the survivor who carries it, and the one flag it writes: the battle's
// survivor and the raid's survivors carry the same weapon core.
class WeaponBearer {
public:
    virtual bool HoldsFire() const = 0;
    virtual bool Walks() const = 0;
    virtual bool IsDead() const = 0;
    virtual bool FacesRight() const = 0;
    virtual bool FiresSpecial() const = 0;
    virtual bool IsReloading() const = 0;
    virtual void Reloading(bool value) = 0;
    virtual const PlayerData& Data() const = 0;
    // The upper body: "Attack", "Reload", "Weapon".
    virtual platform::Animator* UpperBody() const = 0;

protected:
    ~WeaponBearer() = default;
};
