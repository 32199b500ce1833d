/*
 * Implements the Set card rules for the window. A card is a number 0 to 80 whose four base-3
 * digits are its attributes, and a board is 18 slots each holding a card or NoCard. ThirdCard
 * drives both the set test and the search in FindSets. NextDealSlots and OrganizeMoves decide
 * where cards go on the 6-by-3 layout, and DrawSetCard picks undealt cards by repeated draws.
 */
#include "games/setcards.h"

#include <cmath>

int ThirdCard(int a, int b)
{
    int card = 0;
    // One base-3 digit per weight: equal digits keep their value, different ones give 3 - x - y,
    // the value left over. For a = 5 (0012) and b = 7 (0021), the last two digits give 0 and 0, so
    // the result is 0.
    for (int weight = 27; weight >= 1; weight /= 3) {
        const int x = a / weight % 3, y = b / weight % 3;
        card += weight * (x == y ? x : 3 - x - y);
    }
    return card;
}

bool IsSet(int a, int b, int c) { return c == ThirdCard(a, b); }

std::vector<std::array<int, 3>> FindSets(const std::vector<int> &places)
{
    std::vector<std::array<int, 3>> sets;
    const int n = static_cast<int>(places.size());
    // Each pair has exactly one completing card, so only equality with it is checked; the bounds
    // leave room for j and k after i.
    for (int i = 0; i + 2 < n; ++i) {
        if (places[i] == NoCard)
            continue;
        for (int j = i + 1; j + 1 < n; ++j) {
            if (places[j] == NoCard)
                continue;
            const int third = ThirdCard(places[i], places[j]);
            for (int k = j + 1; k < n; ++k)
                if (places[k] != NoCard && places[k] == third)
                    sets.push_back({i, j, k});
        }
    }
    return sets;
}

std::vector<std::array<int, 3>> FindSets(const SetBoard &board)
{
    // The 18 values are copied in slot order, so the triples returned are slot numbers.
    return FindSets(std::vector<int>(board.begin(), board.end()));
}

QString HowManySetsText(int count)
{
    if (count == 0)
        return "There are no sets on this board.";
    if (count == 1)
        return "There is one set on this board.";
    return "There are " + QString::number(count) + " sets on this board.";
}

QString SetDeckEmptyText() { return "No more cards in the deck."; }
QString SetGameOverText() { return "That's all for this game!"; }

SetDealPlace NextDealSlots(const SetBoard &board)
{
    SetDealPlace place;
    // Sentinels: left 6 and right -1 mean no card has been seen; an empty board deals into column
    // 2, slots 2, 8 and 14.
    int left = SetColumns, right = -1;
    for (int s = 0; s < SetSlotCount; ++s)
        if (board[s] != NoCard) {
            left = std::min(left, s % SetColumns);
            right = std::max(right, s % SetColumns);
        }
    auto column = [&](int c) { place.places = {c, c + SetColumns, c + 2 * SetColumns}; };
    if (right < 0) {
        column(2);
        return place;
    }
    // Gaps inside the occupied span come first, column by column, top to bottom.
    std::vector<int> empty;
    for (int c = left; c <= right; ++c)
        for (int r = 0; r < SetRows; ++r)
            if (board[c + SetColumns * r] == NoCard)
                empty.push_back(c + SetColumns * r);
    if (empty.size() >= 3) {
        place.places = {empty[0], empty[1], empty[2]};
        return place;
    }
    // All six columns are in use and fewer than three gaps remain; places stay at zero.
    if (right - left + 1 == SetColumns) {
        place.refusal = "No space to deal more cards!";
        return place;
    }
    // A new column beside the occupied ones, on the side nearer the middle.
    const bool toRight = (2 * right - 5 < 5 - 2 * left && right + 1 < SetColumns) || left == 0;
    column(toRight ? right + 1 : left - 1);
    return place;
}

int DrawSetCard(const std::array<bool, SetCardCount> &dealt, const RandomFn &random)
{
    // Needs at least one undealt card to return; the range check also rejects 81 should random()
    // ever return 1.
    for (;;) {
        const int card = static_cast<int>(std::floor(SetCardCount * random()));
        if (card >= 0 && card < SetCardCount && !dealt[card])
            return card;
    }
}

std::pair<int, int> OrganizeColumns(int cards)
{
    // 12 cards give columns 1 to 4, 9 give 1 to 3, 15 give 0 to 4, 3 give column 2 alone.
    const int base = cards / 6;
    return {base + 3 - static_cast<int>(std::nearbyint(cards / 3.0)), base + 2};
}

std::vector<std::pair<int, int>> OrganizeMoves(const SetBoard &board)
{
    // Works on a copy so that later searches see the places filled by earlier moves.
    SetBoard b = board;
    int cards = 0;
    for (int card : b)
        cards += card != NoCard;
    const std::pair<int, int> columns = OrganizeColumns(cards);
    const int from = columns.first, to = columns.second;
    auto inside = [&](int s) { return s % SetColumns >= from && s % SetColumns <= to; };
    std::vector<std::pair<int, int>> moves;
    for (int s = 0; s < SetSlotCount; ++s) {
        if (b[s] == NoCard || inside(s))
            continue;
        int target = -1;
        for (int c = from; c <= to && target < 0; ++c)
            for (int r = 0; r < SetRows && target < 0; ++r)
                if (b[c + SetColumns * r] == NoCard)
                    target = c + SetColumns * r;
        // No empty place remains inside the target columns, so the cards still outside stay where
        // they are.
        if (target < 0)
            break;
        b[target] = b[s];
        b[s] = NoCard;
        moves.push_back({s, target});
    }
    return moves;
}
