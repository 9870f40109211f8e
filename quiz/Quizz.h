// The quiz window: asks one verb at a time, judges the typed forms and keeps the score.
#pragma once

#include "catalogue/Catalogue.h"
#include "quiz/QuizEngine.h"
#include "vcl/Button.h"
#include "vcl/Edit.h"
#include "vcl/Form.h"
#include "vcl/Frame.h"
#include "vcl/Label.h"
#include "vcl/StringGrid.h"

/// The window holds the quiz state itself (VerbTable, VerbCount, Remaining...), inherited from the
/// engine whose rules its buttons apply.
class TInterrogation : public TForm, public QuizEngine {
public:
    explicit TInterrogation(const Catalogue& catalogue, SecondsSource seconds = LocalClockSeconds,
                            RandomSource random = UnseededRandom());

    /// Asks for the level and the count, then opens a new quiz; a cancel changes nothing.
    void StartQuiz();
    void ResetQuiz();
    void ClearAnswer();
    void ShowScore(bool visible);

    TStringGrid QuizzStringGrid;
    TStringGrid StringGridAnswer;
    TButton Valider;
    TButton Suivant;
    TButton Fermer;
    TStaticText ScoreDisplay;
    TEdit Score;
    TEdit Total;
    TBevel Cadre;
    TStaticText Status;

    static constexpr int QuestionRow = 1;

private:
    void SuivantClick();
    void ValiderClick();
    void FermerClick();
};

extern TInterrogation* Interrogation;
