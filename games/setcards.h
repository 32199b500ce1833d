#pragma once
// Set: the 81 cards (number, colour, shading, shape, each 0 to 2), the sets
// among the cards of a board, and where dealing and organizing put cards on
// the 18 places (6 columns by 3 rows; slot s in column s mod 6, row s / 6).
#include "platform/random.h"

#include <QString>
#include <array>
#include <utility>
#include <vector>

constexpr int SetCardCount = 81, SetSlotCount = 18, SetColumns = 6, SetRows = 3;
constexpr int NoCard = -1;
using SetBoard = std::array<int, SetSlotCount>; // a card 0..80 or NoCard per slot

// The card that completes a set with a and b: per attribute the same value
// when they agree, otherwise the third one.
int ThirdCard(int a, int b);
bool IsSet(int a, int b, int c);

// Every set among the occupied places, as (i, j, k) with i < j < k, in the
// order of the pair (i, j) and then k.
std::vector<std::array<int, 3>> FindSets(const std::vector<int> &places);
std::vector<std::array<int, 3>> FindSets(const SetBoard &board);
QString HowManySetsText(int count);

// The three places the next deal fills, or the refusal ("No space to deal
// more cards!"). The deck's own refusal is the window's, as it holds the deck.
struct SetDealPlace {
    std::array<int, 3> places{};
    QString refusal;
};
SetDealPlace NextDealSlots(const SetBoard &board);
QString SetDeckEmptyText();
QString SetGameOverText();
// Draws floor(81 r) until the card has not been dealt.
int DrawSetCard(const std::array<bool, SetCardCount> &dealt, const RandomFn &random);

// Organizing: the target columns for n cards, and the moves (from, to) that
// bring every card outside them into the first empty places inside them.
std::pair<int, int> OrganizeColumns(int cards);
std::vector<std::pair<int, int>> OrganizeMoves(const SetBoard &board);
