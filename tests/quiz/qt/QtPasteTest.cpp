// Pastes that Qt's text boxes keep whole, NULs and line breaks included: the count box and the
// answer cells show them, and the messages quote them. (The clipboard of Windows ends a text at its
// first NUL, and its one-line boxes keep a pasted text's first line.)
#include "tests/quiz/BadInput.h"

#include <gtest/gtest.h>

#include <string>

namespace badinput {

INSTANTIATE_TEST_SUITE_P(Counts, CountInputTest,
                         testing::Values(
                             // The box shows a pasted NUL as a gap, and so does the message.
                             CountCase{"PastedNul",
                                       std::string("2\0"
                                                   "0",
                                                   3),
                                       true, NotAnInteger("2 0"), 0},
                             CountCase{"PastedLineBreak", "2\n0", true, NotAnInteger("2\n0"), 0}),
                         testcases::CaseName);

INSTANTIATE_TEST_SUITE_P(Answers, AnswerInputTest,
                         testing::Values(AnswerCase{
                             "ControlCharacters", std::string("\0\x01\x07\t\n\r\x1b\x7f\u009f", 10),
                             true}),
                         testcases::CaseName);

}  // namespace badinput
