// The quiz parameters dialog: the level and the number of questions, and whether the user
// confirmed.
#pragma once

#include "vcl/Button.h"
#include "vcl/Edit.h"
#include "vcl/Form.h"
#include "vcl/Frame.h"
#include "vcl/Label.h"
#include "vcl/RadioButton.h"

class TParametresQuizz : public TForm {
public:
    TParametresQuizz();

    TPanel PanelNiveau;
    TRadioButton PremierNiveau;
    TRadioButton DeuxiemeNiveau;
    TRadioButton TroisiemeNiveau;
    TLabel Questions;
    TEdit NombreQuestions;
    /// Its Default flag is the dialog's outcome: true when the user confirmed.
    TButton Confirmer;
    TButton Annuler;

private:
    void ConfirmerClick();
    void AnnulerClick();
};

extern TParametresQuizz* ParametresQuizz;
