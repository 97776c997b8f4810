// Correct, Wrong and Bank: judging each answer and banking the chain.
#pragma once

struct ShowContext;

void AnswerCorrect(ShowContext& ctx);
void AnswerWrong(ShowContext& ctx);
void BankMoney(ShowContext& ctx);
