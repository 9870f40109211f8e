// What assistive technology reads of the class library's one-line text boxes.
#pragma once

/// Has every one-line text box (an edit, a grid's cell editor) read through the class library's own
/// accessible text, which tells its whole text as one run of attributes. Qt's tells an empty run at
/// each offset, and a screen reader that reads a line run by run then drops its last character
/// ("20" is heard "2"). Installing it again is nothing.
void InstallLineEditAccessible();
