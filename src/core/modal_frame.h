// The quit check shared by the main loop and the modal loops that wait on the player (the
// message windows' loops).
#pragma once

// Escape and the window's close button: Escape on the title menu quits, elsewhere it returns
// to the title screen; a closed window sets the quit request. Returns 1 when the window was
// closed.
int checkQuit();
