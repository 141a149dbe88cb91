#pragma once
// The system's own word on each key press. Windows marks a press with
// whether its key was already down; the toolkit decides a repeat by itself
// instead, from the presses and releases it has seen, and so takes a fresh
// press for a repeat when the release before it never reached the program.
// Under Wine that happens whenever a key is let go while no window of the
// program has the keyboard, as after Enter closed a dialog on its press.

class QKeyEvent;

// Starts reading the system's key messages, once for the program.
void watchSystemKeyPresses();

// Whether the system says the press is a fresh one, where the toolkit
// marked it as a held key's repeat. Only Windows says so.
bool isFreshPressBySystem(const QKeyEvent &press);
