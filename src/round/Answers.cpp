// Correct, Wrong and Bank: judging each answer and banking the chain.
#include "round/Answers.h"

#include "state/ShowContext.h"

void AnswerCorrect(ShowContext& /*ctx*/)
{
}

void AnswerWrong(ShowContext& /*ctx*/)
{
}

void BankMoney(ShowContext& /*ctx*/)
{
}

