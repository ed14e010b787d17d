#pragma once
/// Inspector: the developer program's window over the game (F12). It lists the scene's objects,
/// shows and edits the declared fields of a chosen object's components, runs their declared
/// operations, and opens any scene of the build list.

namespace devapp {

class Inspector {
public:
    /// Joins the window's events and the frame's drawing; the window must be open.
    static void Install();
};

} // namespace devapp
