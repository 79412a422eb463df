// The two questions of the first run: language and age. Neither answer is stored.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

// The root of a question's popup. Its button closes it, once.
class QuestionWrapper : public Component {
public:
    Ref<ui::ButtonWidget> btClose;  // set by the template

    // Whether a question is on screen, which no interstitial may cover.
    static bool IsAsking();

protected:
    void AtStart() override;
    void Close();
    // Shows the interstitial, and ends the questions.
    static void EndQuestions(int flag);

private:
    virtual void GoOn() = 0;

    bool isCallAction_ = false;
};

class WrapperChoiseLang : public QuestionWrapper {
    void GoOn() override;
};

class WrapperChoiseAge : public QuestionWrapper {
public:
    // Above 5, it closes by itself after so many seconds.
    int TimeAutoClose = -1;

private:
    void AtStart() override;
    void GoOn() override;
};

// What it offers is all in its template.
class ChooseLanguageCtr : public Component {
public:
    Ref<ui::ButtonWidget> DoneBtn;
};

class ChooseAgeCtr : public Component {
public:
    // Set by the template.
    Ref<ui::Text> Agetxt;
    Ref<ui::ButtonWidget> ConfirmBtn, LeftBtn, RightBtn;
    int minValue = 0;
    int maxValue = 0;

    // Not shown before the first press.
    int currValue = 18;

private:
    void AtStart() override;
    void Change(int years);
};
