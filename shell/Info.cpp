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
    Fermer.OnClick = [this] { FermerClick(); };
    SetTabOrder({&Fermer, &Affichage});
}

void TInformation::ShowInformation(const TStringList& lines, bool boldTitle) {
    Affichage.SetLines(lines);
    Affichage.SetDefaultBold(false);
    if (boldTitle) {
        for (int line = 0; line < Affichage.LineCount(); ++line) {
            Affichage.SetSelStart(Affichage.LineIndex(line));
            Affichage.SetSelLength(Affichage.LineLength(line));
            Affichage.SetSelectionBold(line == 0);
        }
    }
    Affichage.SetReadOnly(true);
    Show();
}

void TInformation::FermerClick() {
    Close();
}
