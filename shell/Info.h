// The information window: the manual, the about text and the verb notes, in one read-only box.
#pragma once

#include "vcl/Button.h"
#include "vcl/Form.h"
#include "vcl/RichEdit.h"
#include "vcl/StringList.h"

class TInformation : public TForm {
public:
    TInformation();

    /// Shows a copy of `lines`, the first one bold when `boldTitle`, and brings the window up.
    void ShowInformation(const TStringList& lines, bool boldTitle);

    TRichEdit Affichage;
    TButton Fermer;

private:
    void FermerClick();
};

extern TInformation* Information;
