// The quiz parameters dialog: the level and the number of questions, and whether the user
// confirmed.
#include "quiz/Emploi.h"

TParametresQuizz* ParametresQuizz = nullptr;

TParametresQuizz::TParametresQuizz()
    : TForm(244 + FrameWidth, 138 + FrameHeight, "Paramètres du Quizz"),
      PanelNiveau(*this, 16, 5, 97, 116),
      PremierNiveau(*this, 24, 16, 73, 17, "Niveau 1"),
      DeuxiemeNiveau(*this, 24, 56, 73, 17, "Niveau 2"),
      TroisiemeNiveau(*this, 24, 96, 73, 17, "Niveau 3"),
      Questions(*this, 145, 19, 47, 13, "Questions"),
      NombreQuestions(*this, 200, 16, 25, 21, "20"),
      Confirmer(*this, 152, 56, 73, 25, "OK"),
      Annuler(*this, 152, 96, 73, 25, "ANNULER") {
    SetDialogRole();
    Questions.SetFocusControl(NombreQuestions);
    PremierNiveau.SetChecked(true);
    Confirmer.OnClick = [this] { ConfirmerClick(); };
    Annuler.OnClick = [this] { AnnulerClick(); };
    SetTabOrder({&PanelNiveau, &Confirmer, &Annuler, &PremierNiveau, &DeuxiemeNiveau,
                 &TroisiemeNiveau, &NombreQuestions});
    // Enter confirms as OK does, wherever the focus is but on ANNULER; Escape cancels.
    SetEnterButton(Confirmer);
    SetCancelButton(Annuler);
}

void TParametresQuizz::ConfirmerClick() {
    Confirmer.SetDefault(true);
    Close();
}

void TParametresQuizz::AnnulerClick() {
    Confirmer.SetDefault(false);
    Close();
}
