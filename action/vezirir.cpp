/*
 * Runs Vezirir's rules on a 15 by 13 maze, in cells and in twips (480 to a cell). ReadVezirirFile
 * checks the problem file and yields the entries that VezirirGame draws from. StartVezirirLevel
 * picks one version of a level, and SetUpVezirirBoard lays out the balls and up to ten numbers.
 * Arrow keys call StartMove, and each Tick moves Vezirir a quarter cell; on arrival ArriveAtCell
 * scores, settles a pending decision and, through LookBeside, sends Mr. Ziruro to wait across a
 * neighbouring number. Between decisions Ziruro wanders by ZiruroWalk, and after a wrong choice he
 * chases Vezirir until Tick reports Eaten.
 */
#include "action/vezirir.h"

#include "common/lines.h"
#include "common/textutil.h"

#include <QSet>
#include <algorithm>
#include <cmath>

namespace {
// Wall columns of each row; the outer ring is open.
const std::array<std::vector<int>, VezirirRows> WallColumns = {{
    {},
    {1, 2, 3, 5, 6, 7, 8, 9, 11, 12, 13},
    {1, 13},
    {1, 3, 4, 5, 6, 8, 9, 10, 11, 13},
    {3, 11},
    {1, 3, 5, 6, 7, 8, 9, 11, 13},
    {1, 5, 6, 7, 8, 9, 13},
    {1, 3, 5, 6, 7, 8, 9, 11, 13},
    {3, 11},
    {1, 3, 4, 5, 6, 8, 9, 10, 11, 13},
    {1, 13},
    {1, 2, 3, 5, 6, 7, 8, 9, 11, 12, 13},
    {},
}};

// Bounds of the 15 by 13 grid of cells.
bool Inside(int c, int r) { return c >= 0 && c < VezirirColumns && r >= 0 && r < VezirirRows; }

// Left, right, up, down: the order Vezirir looks around him.
constexpr int LookOrder[4] = {DirLeft, DirRight, DirUp, DirDown};
} // namespace

// Cells off the board are not walls here; VezirirOpen still rejects them through Inside.
bool VezirirWall(int column, int row)
{
    if (!Inside(column, row))
        return false;
    const std::vector<int> &walls = WallColumns[row];
    return std::find(walls.begin(), walls.end(), column) != walls.end();
}

bool VezirirOpen(int column, int row) { return Inside(column, row) && !VezirirWall(column, row); }

// Shrinks with the label's length: "7" or "42" get 15 points, "123" gets 12, and anything longer
// gets 10.
int VezirirNumberFontSize(const QString &text)
{
    if (text.size() <= 2)
        return 15;
    if (text.size() == 3)
        return 12;
    return 10;
}

// ------------------------------------------------------------------ the file

VezirirFile ReadVezirirFile(const QByteArray &bytes)
{
    VezirirFile file;
    QStringList lines = ContentLines(bytes);
    // Trailing blank lines are dropped, so a file that ends in blank lines is not read as a
    // problem cut short.
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    // Clears the entries, so a damaged file yields none, and turns the 0-based index into a
    // 1-based line number.
    auto fault = [&](int index, const QString &what) {
        file.entries.clear();
        file.error = QString("Vezirir.txt is damaged: line %1: %2").arg(index + 1).arg(what);
        return file;
    };
    if (lines.isEmpty())
        return fault(0, "there are no problem entries.");
    // A repeat is reported before a short count, so the size test only ever sees distinct answers.
    auto checkAnswers = [](const QStringList &words, int least, const char *kind) -> QString {
        QSet<QString> seen;
        for (const QString &w : words) {
            if (seen.contains(w))
                return QString("the %1 answer \"%2\" is repeated.").arg(kind, w);
            seen.insert(w);
        }
        if (words.size() < least)
            return QString("at least %1 different %2 answers are needed.").arg(least).arg(kind);
        return QString();
    };
    QString currentLevel;
    QChar nextLetter;
    // Each problem takes three lines; i is always the index of a key line.
    for (int i = 0; i < lines.size(); i += 3) {
        const QString &keyLine = lines[i];
        // Accepts, for example, "03B odd numbers": two digits, a capital letter, a space and a
        // mission that is not blank.
        const bool keyOk = keyLine.size() >= 5 && keyLine[0].isDigit() && keyLine[1].isDigit() && keyLine[2] >= 'A'
                           && keyLine[2] <= 'Z' && keyLine[3] == ' ' && !keyLine.mid(4).trimmed().isEmpty();
        if (!keyOk)
            return fault(i, "a problem begins with a two-digit level, a version letter, a space and the mission.");
        const QString level = keyLine.left(2);
        // Each new level restarts the expected letter at A, so the versions of a level must run A,
        // B, C with no gaps.
        if (level != currentLevel) {
            currentLevel = level;
            nextLetter = 'A';
        }
        if (keyLine[2] != nextLetter)
            return fault(i, QString("level %1 has version %2 where version %3 should come next.")
                                .arg(level, QString(keyLine[2]), QString(nextLetter)));
        nextLetter = QChar(nextLetter.unicode() + 1);
        if (i + 2 >= lines.size())
            return fault(static_cast<int>(lines.size()) - 1, "the file ends in the middle of a problem.");
        VezirirEntry e;
        e.key = keyLine.left(3);
        e.mission = keyLine.mid(4);
        // Runs of spaces count as one separator, and leading or trailing spaces give no empty
        // answers.
        e.right = lines[i + 1].split(' ', Qt::SkipEmptyParts);
        e.wrong = lines[i + 2].split(' ', Qt::SkipEmptyParts);
        QString problem = checkAnswers(e.right, 4, "right");
        if (!problem.isEmpty())
            return fault(i + 1, problem);
        problem = checkAnswers(e.wrong, 6, "wrong");
        if (!problem.isEmpty())
            return fault(i + 2, problem);
        for (const QString &w : e.wrong)
            if (e.right.contains(w))
                return fault(i + 2, QString("\"%1\" is both a right and a wrong answer.").arg(w));
        file.entries.push_back(e);
    }
    // A level's versions must not be split by another level.
    QSet<QString> finished;
    QString last;
    for (size_t k = 0; k < file.entries.size(); ++k) {
        const QString level = file.entries[k].key.left(2);
        if (level != last) {
            if (finished.contains(level))
                return fault(static_cast<int>(k) * 3, QString("level %1 appears twice.").arg(level));
            // Only levels that are left behind go into finished. For the keys 01A, 02A, 01A, the
            // third entry finds "01" already there and faults at k*3, which is its own key line.
            finished.insert(last);
            last = level;
        }
    }
    return file;
}

// ------------------------------------------------------------------ the game

void VezirirGame::NewGame()
{
    lives_ = VezirirStartLives;
    level_ = 1;
    score_ = 0;
}

VezirirGame::LevelStart VezirirGame::StartVezirirLevel(int level, const RandomFn &rnd)
{
    // The level is stored even when no entry is found.
    level_ = level;
    // Zero-padded to two digits, so level 3 gives "03". A level of 100 or more gives a
    // three-character prefix, which counts nothing and ends the game as AllLevelsDone.
    const QString prefix = QString("%1").arg(level, 2, 10, QChar('0'));
    int n = 0;
    for (const VezirirEntry &e : entries_)
        n += e.key.startsWith(prefix) && prefix.size() == 2;
    if (n == 0)
        return LevelStart::AllLevelsDone;
    // Draws one of the n versions; the letters run from A with no gaps, as the reader ensures.
    // With n = 3 and r = 0.7, floor(2.1) = 2 gives "03C".
    levelKey_ = prefix + QChar('A' + static_cast<int>(std::floor(n * rnd())));
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].key == levelKey_) {
            entry_ = static_cast<int>(i);
            SetUpVezirirBoard(rnd);
            return LevelStart::Started;
        }
    return LevelStart::NoEntry;
}

void VezirirGame::SetUpVezirirBoard(const RandomFn &rnd)
{
    for (int r = 0; r < VezirirRows; ++r)
        for (int c = 0; c < VezirirColumns; ++c) {
            VezirirSquare &s = squares_[r][c];
            s = VezirirSquare{};
            // Every open cell starts with a ball and is free for a number.
            s.ball = s.free = VezirirOpen(c, r);
        }
    placements_.clear();
    vColumn_ = 4;
    vRow_ = 8;
    moveSteps_ = 0;
    facingRight_ = false;
    PutZiruro(10, 8);
    // The start cells of Vezirir (4,8) and Mr. Ziruro (10,8), and their neighbours, are closed to
    // numbers. Vezirir's own cell also loses its ball, while Ziruro's keeps its ball.
    for (auto [c, r] : {std::pair{4, 8}, std::pair{10, 8}}) {
        squares_[r][c].free = false;
        for (int d = 0; d < 4; ++d)
            if (Inside(c + VezirirDx[d], r + VezirirDy[d]))
                squares_[r + VezirirDy[d]][c + VezirirDx[d]].free = false;
    }
    squares_[8][4].ball = false;
    const VezirirEntry &e = entries_[entry_];
    int count;
    // Draws 4 to 7 right answers, again while that is more than the entry holds. The reader
    // requires at least four, so the loop ends.
    do
        count = 4 + static_cast<int>(std::floor(4 * rnd()));
    while (count > e.right.size());
    for (int k = 0; k < VezirirNumbers; ++k) {
        const bool right = k < count;
        const QStringList &answers = right ? e.right : e.wrong;
        QString answer;
        // Redraws until the answer is not already on the board with the same rightness. The
        // reader's minimums (four right, six wrong, no repeats) leave enough distinct answers for
        // the count drawn.
        do
            answer = answers[static_cast<int>(std::floor(answers.size() * rnd()))];
        while (std::any_of(placements_.begin(), placements_.end(),
                           [&](const VezirirPlacement &p) { return p.text == answer && p.right == right; }));
        PlaceNumber(answer, right, rnd);
    }
    rightPlaced_ = count;
    // Mr. Ziruro's first remembered heading is left or up, chosen at random. ZiruroWalk avoids
    // reversing it.
    zLastDir_ = rnd() < 0.5 ? DirLeft : DirUp;
    rightEaten_ = 0;
    caught_ = false;
    pending_ = false;
    flash_ = 0;
    catchTicks_ = 0;
    zMad_ = false;
}

void VezirirGame::PlaceNumber(const QString &answer, bool right, const RandomFn &rnd)
{
    // Walls count as acceptable neighbours here.
    auto freeOrWall = [&](int c, int r) { return !VezirirOpen(c, r) || squares_[r][c].free; };
    auto fits = [&](int c, int r) {
        if (!VezirirOpen(c, r) || !squares_[r][c].free)
            return false;
        for (int d = 0; d < 4; ++d)
            if (!freeOrWall(c + VezirirDx[d], r + VezirirDy[d]))
                return false;
        const bool l = VezirirOpen(c - 1, r), rt = VezirirOpen(c + 1, r);
        const bool u = VezirirOpen(c, r - 1), dn = VezirirOpen(c, r + 1);
        // Only a straight corridor cell fits: open on both sides along one axis and closed on both
        // sides along the other. Corners, junctions and dead ends never hold a number.
        return (l && rt && !u && !dn) || (u && dn && !l && !rt);
    };
    // A full board would leave the draw below without an end.
    bool any = false;
    for (int r = 0; r < VezirirRows && !any; ++r)
        for (int c = 0; c < VezirirColumns && !any; ++c)
            any = fits(c, r);
    if (!any)
        return;
    int c, r;
    do {
        c = static_cast<int>(std::floor(VezirirColumns * rnd()));
        r = static_cast<int>(std::floor(VezirirRows * rnd()));
    } while (!fits(c, r));
    VezirirSquare &s = squares_[r][c];
    s.number = true;
    s.right = right;
    s.text = answer;
    s.ball = false;
    s.free = false;
    // Closing the neighbours, together with the neighbour check in fits, keeps any two numbers at
    // least three steps apart, and each number away from the start cells.
    for (int d = 0; d < 4; ++d)
        if (VezirirOpen(c + VezirirDx[d], r + VezirirDy[d]))
            squares_[r + VezirirDy[d]][c + VezirirDx[d]].free = false;
    placements_.push_back({c, r, answer, right});
}

void VezirirGame::PutZiruro(int column, int row)
{
    // Also cancels any glide in progress and any glide toward a number.
    zX_ = column * VezirirCell;
    zY_ = row * VezirirCell;
    zSteps_ = 0;
    zToNumber_ = false;
}

void VezirirGame::PutNumber(int column, int row, const QString &text, bool right)
{
    VezirirSquare &s = squares_[row][column];
    s.number = true;
    s.right = right;
    s.text = text;
    s.ball = false;
}

void VezirirGame::ClearNumbers()
{
    for (int r = 0; r < VezirirRows; ++r)
        for (int c = 0; c < VezirirColumns; ++c) {
            squares_[r][c].number = false;
            squares_[r][c].ball = VezirirOpen(c, r);
        }
    pending_ = false;
}

// Rounds to the nearest cell, so a glide past its halfway point already counts as the next cell.
int VezirirGame::ZiruroColumn() const { return static_cast<int>(std::nearbyint(zX_ / VezirirCell)); }
int VezirirGame::ZiruroRow() const { return static_cast<int>(std::nearbyint(zY_ / VezirirCell)); }

float VezirirGame::VezirirX() const
{
    // Progress through the current move: with moveSteps_ at 3, 2 and 1, Vezirir is drawn 120, 240
    // and 360 twips past his cell. vColumn_ only changes when the count reaches 0.
    const float along = moveSteps_ > 0 ? (VezirirMoveSteps - moveSteps_) * VezirirCell / VezirirMoveSteps : 0;
    return vColumn_ * VezirirCell + VezirirDx[moveDir_] * along;
}

float VezirirGame::VezirirY() const
{
    const float along = moveSteps_ > 0 ? (VezirirMoveSteps - moveSteps_) * VezirirCell / VezirirMoveSteps : 0;
    return vRow_ * VezirirCell + VezirirDy[moveDir_] * along;
}

bool VezirirGame::StartMove(int direction)
{
    // No new move starts while one is under way, or while Mr. Ziruro is still gliding to a number.
    // Once he has arrived, a move is how the pending decision is made.
    if (moveSteps_ > 0 || (zSteps_ > 0 && zToNumber_))
        return false;
    if (!VezirirOpen(vColumn_ + VezirirDx[direction], vRow_ + VezirirDy[direction]))
        return false;
    moveDir_ = direction;
    moveSteps_ = VezirirMoveSteps;
    // Vertical moves keep the facing he already had.
    if (direction == DirLeft)
        facingRight_ = false;
    else if (direction == DirRight)
        facingRight_ = true;
    return true;
}

void VezirirGame::StartGlide(float x, float y, int steps)
{
    zTargetX_ = x;
    zTargetY_ = y;
    zSteps_ = steps;
}

VezirirGame::Event VezirirGame::ArriveAtCell()
{
    VezirirSquare &here = squares_[vRow_][vColumn_];
    // Balls score 10 even after a catch.
    if (here.ball) {
        score_ += 10;
        here.ball = false;
    }
    if (caught_)
        return Event::None;
    bool caughtNow = false;
    // Stepping onto a number eats it: a right one scores 100, and a wrong one means he is caught.
    if (here.number) {
        if (here.right) {
            score_ += 100;
            ++rightEaten_;
        } else {
            caughtNow = true;
        }
        here.number = false;
        pending_ = false;
    } else if (pending_) {
        VezirirSquare &left = squares_[pendingRow_][pendingColumn_];
        if (left.right)
            caughtNow = true;
        else
            score_ += 100;
        left.number = false;
        pending_ = false;
    }
    if (caughtNow) {
        // Caught: he comes for Vezirir, and nothing else is decided.
        caught_ = true;
        catchTicks_ = 0;
        zToNumber_ = false;
        // The catch glide lasts 300 ticks. Tick moves its target to Vezirir's current position
        // each tick.
        StartGlide(VezirirX(), VezirirY(), VezirirCatchSteps);
        return Event::None;
    }
    // A win is checked only when there was no catch on this arrival.
    if (rightEaten_ >= rightPlaced_)
        return Event::LevelWon;
    LookBeside();
    return Event::None;
}

void VezirirGame::LookBeside()
{
    // Only the first neighbouring number, in the order left, right, up, down, becomes pending.
    for (int d : LookOrder) {
        const int c = vColumn_ + VezirirDx[d], r = vRow_ + VezirirDy[d];
        if (!Inside(c, r) || !squares_[r][c].number)
            continue;
        pending_ = true;
        pendingColumn_ = c;
        pendingRow_ = r;
        flash_ = 0;
        zToNumber_ = true;
        // Mr. Ziruro goes to the cell beyond the number on Vezirir's side. With Vezirir at (5,4)
        // and a number at (4,4), he glides to (3,4), which is 1440, 1920 twips.
        StartGlide((c + VezirirDx[d]) * VezirirCell, (r + VezirirDy[d]) * VezirirCell, VezirirGlideSteps);
        return;
    }
}

void VezirirGame::ZiruroWalk(const RandomFn &rnd)
{
    const int zc = ZiruroColumn(), zr = ZiruroRow();
    // Also avoids the cell Vezirir is moving into, not only the one he is in.
    int destC = vColumn_, destR = vRow_;
    if (moveSteps_ > 0) {
        destC += VezirirDx[moveDir_];
        destR += VezirirDy[moveDir_];
    }
    int best = -100, bestDir = -1;
    for (int d = 0; d < 4; ++d) {
        const int c = zc + VezirirDx[d], r = zr + VezirirDy[d];
        int score;
        // Blocked cells and Vezirir's cells score -10, and going back the way he came scores -1.
        // Other directions score a random 0 to 9. The strict comparison gives ties to the earlier
        // of right, down, left and up, so he reverses only when nothing else is open.
        if (!VezirirOpen(c, r) || (c == vColumn_ && r == vRow_) || (c == destC && r == destR))
            score = -10;
        else if (d == (zLastDir_ + 2) % 4)
            score = -1;
        else
            score = static_cast<int>(std::floor(10 * rnd()));
        if (score > best) {
            best = score;
            bestDir = d;
        }
    }
    if (best == -10)
        return; // boxed in by Vezirir: he waits
    zLastDir_ = bestDir;
    zToNumber_ = false;
    StartGlide((zc + VezirirDx[bestDir]) * VezirirCell, (zr + VezirirDy[bestDir]) * VezirirCell, VezirirGlideSteps);
}

VezirirGame::Event VezirirGame::Tick(const RandomFn &rnd)
{
    // Steps the flash through 0, 16, ..., 256; the next step is 272 mod 257 = 15, so the value
    // stays within 0..256.
    if (pending_)
        flash_ = (flash_ + 16) % 257;
    // The cell changes only on the fourth tick of a move. A LevelWon from that arrival ends the
    // tick at once.
    if (moveSteps_ > 0 && --moveSteps_ == 0) {
        vColumn_ += VezirirDx[moveDir_];
        vRow_ += VezirirDy[moveDir_];
        const Event e = ArriveAtCell();
        if (e != Event::None)
            return e;
    }
    if (caught_) {
        if (zSteps_ > 0) {
            zTargetX_ = VezirirX();
            zTargetY_ = VezirirY();
            // Each step covers 1/zSteps_ of the distance left, so the last step lands exactly on
            // the target.
            zX_ += (zTargetX_ - zX_) / zSteps_;
            zY_ += (zTargetY_ - zY_) / zSteps_;
            --zSteps_;
            // Toggles his angry look every 10 ticks of the chase.
            if (++catchTicks_ % 10 == 0)
                zMad_ = !zMad_;
        }
        // Reports Eaten on every tick once the chase has run out.
        return zSteps_ == 0 ? Event::Eaten : Event::None;
    }
    if (zSteps_ > 0) {
        zX_ += (zTargetX_ - zX_) / zSteps_;
        zY_ += (zTargetY_ - zY_) / zSteps_;
        if (--zSteps_ == 0) {
            zX_ = zTargetX_;
            zY_ = zTargetY_;
            zToNumber_ = false;
        }
    } else if (!pending_) {
        ZiruroWalk(rnd);
    }
    return Event::None;
}

// ------------------------------------------------------------------ texts

QString VezirirMissionText(const QString &mission)
{
    return "Vezirir, your mission is to eat all of the " + mission + " on the board.";
}

const char *const VezirirCountText =
    "When you encounter a number, you will have until the count of three to make your decision of whether or "
    "not to eat it.  Of course, you can count to three as fast or as slow as you want!";
const char *const VezirirWarningText = "He will eat you if you are wrong.";
// Words are separated by single spaces; GlitchAdjective passes the list to RandomWordOf.
const char *const GlitchAdjectives =
    "infamous wicked unscrupulous hideous evil nefarious depraved atrocious heinous immoral unsightly offensive "
    "repulsive unpleasant repugnant awful terrible horrible no-good pernicious";

QString GlitchAdjective() { return RandomWordOf(GlitchAdjectives); }
