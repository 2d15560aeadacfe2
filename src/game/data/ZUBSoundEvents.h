#pragma once

namespace tarnwick::ZUB::Audio {

/// The values index the sound table from 1.
enum class ZUBSoundEvents {
    None,
    PieceRotation,
    PiecePickup,
    ButtonBubble,
    Win,
    Lose,
    GiftTick,
    GiftOpen,
    KeyPickup,
    LockOpen,
    LockComplete,
    ButtonFail,
};

}  // namespace tarnwick::ZUB::Audio
