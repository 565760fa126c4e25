#pragma once

/// Creates every window of the program once, hidden, main window first.
void CreateAllWindows();
/// Destroys them again, last created first.
void DestroyAllWindows();
