// The information window: the manual, the about text and the verb notes, in one read-only box.
#include "shell/Info.h"

TInformation* Information = nullptr;

TInformation::TInformation()
    : TForm(399, 279, "Information"),
      Affichage(*this, 8, 16, 377, 177),
      Fermer(*this, 8, 208, 377, 33, "FERMER") {
    TStringList designContent;
    designContent.Add("");
    Affichage.SetLines(designContent);
    Affichage.SetAccessibleName("Information");
    Fermer.OnClick = [this] { FermerClick(); };
    SetTabOrder({&Fermer, &Affichage});
    SetCancelButton(Fermer);
}

void TInformation::ShowInformation(const TStringList& lines, bool boldTitle) {
    Affichage.SetLines(lines);
    Affichage.SetDefaultBold(false);
    if (boldTitle && Affichage.LineCount() > 0) {
        Affichage.SetSelStart(Affichage.LineIndex(0));
        Affichage.SetSelLength(Affichage.LineLength(0));
        Affichage.SetSelectionBold(true);
        // Every following line has bold removed, in one selection from line 1 to the end: each
        // change lays the text out again, so one change per line would cost a layout per line.
        const int last = Affichage.LineCount() - 1;
        if (last >= 1) {
            Affichage.SetSelStart(Affichage.LineIndex(1));
            Affichage.SetSelLength(Affichage.LineIndex(last) + Affichage.LineLength(last) -
                                   Affichage.LineIndex(1));
            Affichage.SetSelectionBold(false);
        }
    }
    Affichage.SetReadOnly(true);
    // The window opens on FERMER: its description, the text's first line, tells a screen reader's
    // user what the window holds before Tab leads to the text.
    Fermer.SetAccessibleDescription(lines.Count() > 0 ? lines[0] : Text());
    Show();
}

void TInformation::FermerClick() {
    Close();
}
