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
    // New lines carry no bold of their own, so only the title needs its attribute set; each
    // change lays the text out again.
    if (boldTitle && Affichage.LineCount() > 0) {
        Affichage.SetSelStart(Affichage.LineIndex(0));
        Affichage.SetSelLength(Affichage.LineLength(0));
        Affichage.SetSelectionBold(true);
    }
    Affichage.SetReadOnly(true);
    Show();
}

void TInformation::FermerClick() {
    Close();
}
