#pragma once
/// What every shot the commander fires does as it is shown: a skill object and an anger shot both
/// join the battle's hide-all list once, go straight back while shots are hidden, and draw their
/// damage within 30 % of the value they were handed.

namespace engine {
class Object;
} // namespace engine

namespace battle {

/// The start of a showing; false when the shot was sent back because shots are hidden.
bool ShowCommanderShot(engine::Object& shot, bool& registeredHide);
/// `damage` moved by a random amount of up to 30 % of itself either way.
float SpreadShotDamage(float damage);

} // namespace battle
