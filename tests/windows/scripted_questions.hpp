// The questions of the program answered from a script: each question takes
// the next answer, and a question with no answer left fails the test.
#pragma once

#include <QtTest>
#include <deque>
#include <vector>

#include "app/questions.hpp"

class ScriptedQuestions final : public corecalc::Questions {
public:
    bool Ask(QWidget*, corecalc::Question question) override {
        asked.push_back(question);
        if (answers.empty()) {
            QTest::qFail("a question was asked that the script did not expect", __FILE__, __LINE__);
            return false;
        }
        const bool yes = answers.front();
        answers.pop_front();
        return yes;
    }
    std::deque<bool> answers;
    std::vector<corecalc::Question> asked;
};
