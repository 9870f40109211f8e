// What assistive technology reads of the class library's one-line text boxes.
#pragma once

class QLineEdit;

/// Has `edit` (an edit, a grid's cell editor), as every one-line box of the program, read through
/// the class library's own accessible text, which tells its whole text as one run of attributes:
/// Qt's tells an empty run at each offset, and a screen reader that reads a line run by run then
/// drops its last character ("20" is heard "2"). And Tab into `edit` selects its text once its
/// focus is told: told of the selection first, a screen reader says the text twice, as selected,
/// then as focused. Install the grid's own filters on `edit` first.
void MakeLineEditAccessible(QLineEdit& edit);
