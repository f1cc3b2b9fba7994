#pragma once
// A digital control (key, mouse button, pad button, virtual button) seen frame by frame.
//
// Presses and releases arrive at any time; `Commit` at the start of a frame turns what happened
// since the previous start into that frame's view, which then stays fixed for the whole frame.
// So "went down" and "went up" are true in exactly one frame, and a tap that begins and ends
// between two frames still shows both edges (down and up in the same frame, never held).

namespace engine {

// One frame's view of a control. Views of several controls merge with `|=` into the view of a
// control that is held while any of them is held (a named button bound to several keys).
struct ButtonFrame {
    bool held = false;     // held now
    bool wasHeld = false;  // held in the previous frame
    bool pressed = false;  // a press happened since the previous frame
    bool released = false; // a release happened since the previous frame

    // Pressed this frame after not being held in the previous one.
    bool down() const { return pressed && !wasHeld; }
    // Released this frame and not held any more.
    bool up() const { return released && !held; }

    ButtonFrame& operator|=(const ButtonFrame& other);
};

class ButtonState {
public:
    // A press of a control that is already held (or a release of one that is not) changes nothing.
    void Press();
    void Release();
    void Commit();

    bool isHeldNow() const { return m_held; }
    const ButtonFrame& frame() const { return m_frame; }

private:
    bool m_held = false;
    bool m_pressedSinceCommit = false;
    bool m_releasedSinceCommit = false;
    ButtonFrame m_frame;
};

} // namespace engine
