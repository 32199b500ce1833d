/*
 * Runs the Number Trees puzzle, where a line of NumberTrees.txt holds four digits followed by the
 * goal. The player drags digit labels onto four leaves, sets the three node operators by clicking
 * or from a chooser, and can pick another tree style. Every change goes through Recalculate, which
 * feeds the placed digits and operators to ComputeTree, shows the node values and calls Solved
 * when the root's text equals the goal. TreeLabel sends each kind of mouse input to the window's
 * methods, and TreeView paints branches and node circles beneath the labels. leafLabel_ and
 * labelLeaf_ are inverse maps between leaves and digit labels, and solving_ blocks input during
 * the pause before praise.
 */
#include "puzzles/frmNumberTrees.h"

#include "common/dialogs.h"
#include "common/files.h"
#include "common/frmHelp.h"
#include "common/settings.h"
#include "platform/color_ui.h"
#include "platform/folders.h"
#include "platform/fonts_ui.h"
#include "platform/random.h"
#include "platform/units.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cmath>

namespace {
constexpr double ClientWidth = 8760, ClientHeight = 6360;
constexpr double LeafTop = 4500, LeafSize = 420, LeafLeft0 = 720, LeafStep = 1200;
constexpr double DigitWidth = 300, DigitHeight = 330;
constexpr double HomeTop = 120, HomeLeft = 5400, HomeStep = 360;
constexpr double LandingReach = 450;
constexpr double RootY = 1800, DepthStep = 900, OperSize = 420;
constexpr double StyleLeft = 7260, StyleTop = 1200, StyleStep = 900, StyleWidth = 1260, StyleHeight = 780;
constexpr double HiddenSide = 735;
constexpr std::uint32_t NumberTreesBackground = 0xC0FFFF, NumberTreesGrey = 0xC0C0C0, NumberTreesBlue = 0xFF0000;

// The setting name that remembers the last puzzle of one level.
QString LevelKey(int level) { return "NumberTreesLevel" + QString::number(level); }

// Leaves are 1200 twips apart from 720; leaf 2 starts at 3120 and its centre is at 3330.
double LeafLeft(int leaf) { return LeafLeft0 + LeafStep * leaf; }
double LeafCentreX(int leaf) { return LeafLeft(leaf) + LeafSize / 2; }

// Leftmost and rightmost leaf under an operand of a style (leaf, 4 P, 5 Q).
std::pair<int, int> LeafSpan(int style, int operand)
{
    // Operands 0..3 are leaves and 4 and 5 name nodes P and Q. A node's span joins its two
    // operands' spans, so a P over leaves 0 and 1 spans {0, 1}.
    if (operand < 4)
        return {operand, operand};
    const auto kids = NodeOperands(style, operand - 4);
    const auto a = LeafSpan(style, kids[0]), b = LeafSpan(style, kids[1]);
    return {std::min(a.first, b.first), std::max(a.second, b.second)};
}

int Depth(int style, int node)
{
    // The root is at depth 0; a lower node's depth is one more than that of the higher-numbered
    // node that takes it as an operand, and 0 if none does.
    if (node == 2)
        return 0;
    for (int parent = node + 1; parent <= 2; ++parent)
        for (int k : NodeOperands(style, parent))
            if (k == node + 4)
                return Depth(style, parent) + 1;
    return 0;
}

// The centre of node 0..2 (P, Q, root) of a style, in twips of the tree.
QPointF CentreOf(int style, int node)
{
    // The x lies midway between the centres of the outermost leaves below the node; a P over
    // leaves 0 and 1 gets (930 + 2130) / 2 = 1530, and depth 1 gives y 2700.
    const auto span = LeafSpan(style, node + 4);
    return {(LeafCentreX(span.first) + LeafCentreX(span.second)) / 2, RootY + DepthStep * Depth(style, node)};
}

QPointF OperandPoint(int style, int operand)
{
    // A leaf's branch ends at the centre of its box.
    if (operand < 4)
        return {LeafCentreX(operand), LeafTop + LeafSize / 2};
    return CentreOf(style, operand - 4);
}

// The branches of a style; the small pictures of the style list use the same.
void DrawBranches(QPainter &p, int style, double penWidth)
{
    // One line runs from each node's centre to each of its operands.
    p.setPen(QPen(Qt::black, penWidth));
    for (int node = 0; node < 3; ++node)
        for (int k : NodeOperands(style, node))
            p.drawLine(CentreOf(style, node), OperandPoint(style, k));
}

QPixmap StylePicture(int style)
{
    QPixmap pixmap(Px(StyleWidth), Px(StyleHeight));
    pixmap.fill(VbColor(vbWhite));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The tree spans x 600..4800 and y 1500..4800 in twips.
    const double sx = (StyleWidth - 240) / 4800.0 / TwipsPerPixel, sy = (StyleHeight - 180) / 3600.0 / TwipsPerPixel;
    p.translate(Px(120) - 500 * sx, Px(90) - 1500 * sy);
    p.scale(sx, sy);
    DrawBranches(p, style, 60);
    p.setBrush(VbColor(NumberTreesBlue));
    for (int node = 0; node < 3; ++node)
        p.drawEllipse(CentreOf(style, node), 160, 160);
    p.setBrush(VbColor(vbBlack));
    for (int leaf = 0; leaf < 4; ++leaf)
        p.drawRect(QRectF(LeafCentreX(leaf) - 160, LeafTop, 320, 320));
    return pixmap;
}

// Exactly one character from 1 to 9; a "?" caption fails, so an unchosen digit can neither land on
// a leaf nor count in the tree.
bool IsDigitCaption(const QString &caption) { return caption.size() == 1 && caption[0] >= '1' && caption[0] <= '9'; }
} // namespace

TreeLabel::TreeLabel(frmNumberTrees *owner, Kind kind, int index) : QLabel(owner), owner_(owner), kind_(kind), index_(index)
{
    setAlignment(Qt::AlignCenter);
}

void TreeLabel::mousePressEvent(QMouseEvent *e)
{
    // A left press on a digit records the grab point only when PickUpDigit accepts the pick-up; a
    // right press opens the digit chooser instead.
    const bool left = e->button() == Qt::LeftButton, right = e->button() == Qt::RightButton;
    switch (kind_) {
    case Kind::Digit:
        if (left && owner_->PickUpDigit(index_))
            grab_ = e->position();
        else if (right)
            owner_->OpenDigitChooser(index_);
        break;
    case Kind::Operation:
        if (left)
            owner_->ClickOperation(index_);
        else if (right)
            owner_->OpenOperationChooser(index_);
        break;
    case Kind::Style:
        if (left)
            owner_->ClickStyle(index_);
        break;
    case Kind::ChooseOperation:
        if (left)
            owner_->ChooseOperation(index_);
        break;
    case Kind::ChooseDigit:
        // Chooser labels are indexed 0..8 and stand for the digits 1..9.
        if (left)
            owner_->ChooseDigit(index_ + 1);
        break;
    case Kind::Hidden:
        if (left)
            owner_->ClickHidden();
        break;
    }
}

void TreeLabel::mouseMoveEvent(QMouseEvent *e)
{
    if (kind_ == Kind::Digit && (e->buttons() & Qt::LeftButton)) {
        // The label's new corner is the cursor less the grab offset, mapped into the window and
        // converted to twips.
        const QPointF corner = mapToParent(e->position() - grab_);
        owner_->MoveDigit(index_, QPointF(Tw(corner.x()), Tw(corner.y())));
    }
}

void TreeLabel::mouseReleaseEvent(QMouseEvent *e)
{
    if (kind_ == Kind::Digit && e->button() == Qt::LeftButton)
        owner_->DropDigit(index_);
}

TreeView::TreeView(frmNumberTrees *owner) : QWidget(owner), owner_(owner) {}

void TreeView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), VbColor(NumberTreesBackground));
    // After this scale, painting coordinates are twips, matching the layout constants.
    p.scale(1.0 / TwipsPerPixel, 1.0 / TwipsPerPixel);
    DrawBranches(p, owner_->Style(), 30);
    p.setPen(QPen(Qt::black, 15));
    p.setBrush(VbColor(vbWhite));
    for (int node = 0; node < 3; ++node)
        p.drawEllipse(owner_->NodeCentre(node), OperSize / 2, OperSize / 2);
    // Ovals behind the node values.
    p.setBrush(VbColor(0xE0FFE0));
    // The ovals are sized from the value labels' current geometry, padded by 60 twips across and
    // 30 down, so they follow LayOut.
    for (QLabel *value : {&owner_->InterLabel(0), &owner_->InterLabel(1), &owner_->FinalLabel()}) {
        const QRect g = value->geometry();
        p.drawEllipse(QRectF(Tw(g.x()) - 60, Tw(g.y()) - 30, Tw(g.width()) + 120, Tw(g.height()) + 60));
    }
}

// A click on empty tree background closes any open chooser.
void TreeView::mousePressEvent(QMouseEvent *) { owner_->CloseChoosers(); }

frmNumberTrees::frmNumberTrees()
{
    setWindowTitle("Number Trees");
    SetHelpTopic("NumberT");
    SetClientSizeTwips(ClientWidth, ClientHeight);
    view_ = new TreeView(this);
    view_->setGeometry(PxRect(0, 0, ClientWidth, ClientHeight));

    cmbLevel_ = new QComboBox(this);
    cmbLevel_->setGeometry(PxRect(120, 120, 3960, 360));
    btnChoose_ = new QPushButton("Choose", this);
    btnChoose_->setGeometry(PxRect(4200, 120, 960, 360));
    lblPuzzleNum_ = new QLabel(this);
    lblPuzzleNum_->setGeometry(PxRect(120, 600, 3960, 300));
    lblGoal_ = new QLabel(this);
    lblGoal_->setFont(VbFont("MS Sans Serif", 18, true));
    lblGoal_->setAlignment(Qt::AlignCenter);
    lblGoal_->setStyleSheet("QLabel { color: #C00000; }");
    lblGoal_->setGeometry(PxRect(HomeLeft, 600, 1800, 480));

    for (int i = 0; i < 4; ++i) {
        shpLeaf_[i] = new QFrame(this);
        shpLeaf_[i]->setFrameShape(QFrame::Box);
        shpLeaf_[i]->setStyleSheet("QFrame { background: white; border: 1px solid black; }");
        shpLeaf_[i]->setGeometry(PxRect(LeafLeft(i), LeafTop, LeafSize, LeafSize));
    }
    for (int n = 0; n < 3; ++n) {
        lblOper_[n] = new TreeLabel(this, TreeLabel::Kind::Operation, n);
        lblOper_[n]->setFont(VbFont("MS Sans Serif", 14, true));
        lblOper_[n]->setStyleSheet("QLabel { color: blue; }");
    }
    for (int i = 0; i < 2; ++i) {
        lblInter_[i] = new QLabel(this);
        lblInter_[i]->setAlignment(Qt::AlignCenter);
        lblInter_[i]->setFont(VbFont("MS Sans Serif", 10, true));
    }
    lblFinal_ = new QLabel(this);
    lblFinal_->setAlignment(Qt::AlignCenter);
    lblFinal_->setFont(VbFont("MS Sans Serif", 10, true));
    // The style thumbnails are stacked down the right side, each a TreeLabel that reports its
    // style number.
    for (int s = 0; s < NumberTreesStyles; ++s) {
        lblStyle_[s] = new TreeLabel(this, TreeLabel::Kind::Style, s);
        lblStyle_[s]->setPixmap(StylePicture(s));
        lblStyle_[s]->setGeometry(PxRect(StyleLeft, StyleTop + StyleStep * s, StyleWidth, StyleHeight));
    }
    shpHighlight_ = new QFrame(this);
    shpHighlight_->setStyleSheet("QFrame { border: 3px solid red; background: transparent; }");
    // The highlight lets clicks pass through to the style picture below it.
    shpHighlight_->setAttribute(Qt::WA_TransparentForMouseEvents);

    for (int i = 0; i < 4; ++i) {
        lblDigit_[i] = new TreeLabel(this, TreeLabel::Kind::Digit, i);
        lblDigit_[i]->setFont(VbFont("MS Sans Serif", 14, true));
        lblDigit_[i]->setStyleSheet("QLabel { background: #FFFF80; border: 1px solid black; }");
        lblDigit_[i]->resize(Px(DigitWidth), Px(DigitHeight));
    }

    grpChooseOper_ = new QFrame(this);
    grpChooseOper_->setStyleSheet("QFrame { background: white; border: 1px solid black; }");
    grpChooseOper_->resize(Px(5 * 360 + 120), Px(480));
    // The chooser labels are reparented into their group frame so they show and move with it.
    for (int op = 0; op <= OpPower; ++op) {
        lblChooseOper_[op] = new TreeLabel(this, TreeLabel::Kind::ChooseOperation, op);
        lblChooseOper_[op]->setParent(grpChooseOper_);
        lblChooseOper_[op]->setText(OperatorSymbol(op));
        lblChooseOper_[op]->setFont(VbFont("MS Sans Serif", 14, true));
        lblChooseOper_[op]->setGeometry(PxRect(60 + 360 * op, 60, 360, 360));
        lblChooseOper_[op]->show();
    }
    grpChooseOper_->hide();
    grpChooseDigit_ = new QFrame(this);
    grpChooseDigit_->setStyleSheet("QFrame { background: white; border: 1px solid black; }");
    grpChooseDigit_->resize(Px(9 * 300 + 120), Px(450));
    for (int d = 0; d < 9; ++d) {
        lblChooseDigit_[d] = new TreeLabel(this, TreeLabel::Kind::ChooseDigit, d);
        lblChooseDigit_[d]->setParent(grpChooseDigit_);
        lblChooseDigit_[d]->setText(QString::number(d + 1));
        lblChooseDigit_[d]->setFont(VbFont("MS Sans Serif", 12, true));
        lblChooseDigit_[d]->setGeometry(PxRect(60 + 300 * d, 60, 300, 330));
        lblChooseDigit_[d]->show();
    }
    grpChooseDigit_->hide();

    const double buttonTop = ClientHeight - 600, buttonWidth = 1200, buttonStep = 1380;
    btnHint_ = new QPushButton("Hint", this);
    btnAnswer_ = new QPushButton("Answer", this);
    btnSkip_ = new QPushButton("Skip", this);
    btnHelp_ = new QPushButton("Help", this);
    btnExit_ = new QPushButton("Exit", this);
    QPushButton *const row[] = {btnHint_, btnAnswer_, btnSkip_, btnHelp_, btnExit_};
    for (int k = 0; k < 5; ++k)
        row[k]->setGeometry(PxRect(1080 + buttonStep * k, buttonTop, buttonWidth, 420));
    btnHint_->hide();
    btnAnswer_->hide();
    // An invisible square in the lower left corner shows and hides Hint and Answer.
    lblHidden_ = new TreeLabel(this, TreeLabel::Kind::Hidden, 0);
    lblHidden_->setGeometry(PxRect(0, ClientHeight - HiddenSide, HiddenSide, HiddenSide));

    tmrSolved_.setInterval(1000);
    tmrSolved_.setSingleShot(true);
    // After the one-second pause the praise is shown and the next unplayed puzzle of the level
    // loads. The two IsShown checks cover a window closed before the timer fires or during the
    // message.
    connect(&tmrSolved_, &StepTimer::timeout, this, [this] {
        if (!IsShown())
            return;
        ShowMessage(RandomPraise());
        solving_ = false;
        if (IsShown())
            LoadPuzzle(PickUnplayedPuzzle(level_, shown_, ProgramRandom()));
    });
    // Index -1, as when the list is cleared, selects nothing.
    connect(cmbLevel_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            SelectLevel(index + 1);
    });
    connect(btnChoose_, &QPushButton::clicked, this, [this] { Choose(); });
    connect(btnSkip_, &QPushButton::clicked, this, [this] { Skip(); });
    connect(btnHint_, &QPushButton::clicked, this, [this] { Hint(); });
    connect(btnAnswer_, &QPushButton::clicked, this, [this] { Answer(); });
    connect(btnHelp_, &QPushButton::clicked, this, [] { ShowHelp("NumberT"); });
    connect(btnExit_, &QPushButton::clicked, this, [this] { close(); });
    LayOut();
}

void frmNumberTrees::SetUp()
{
    const auto bytes = ReadWholeFile(ContentPath("NumberTrees.txt"));
    // A missing file parses as empty; a bad parse shows the message and leaves all current state
    // as it was.
    NumberTreesFile file = ParseNumberTreesFile(bytes.value_or(QByteArray()));
    if (!file.good) {
        ShowMessage("Error reading NumberTrees.txt");
        return;
    }
    file_ = std::move(file);
    tmrSolved_.stop();
    solving_ = false;
    CloseChoosers();
    // A fresh session: no puzzle counts as shown, no digit sits on a leaf, and the first style is
    // selected.
    shown_.Clear();
    leafLabel_.fill(-1);
    labelLeaf_.fill(-1);
    style_ = 0;
    maxOperation_ = OpPower;
    LayOut();
    {
        // The blocker keeps the refill from calling SelectLevel once per item; level 1 is selected
        // once afterwards.
        const QSignalBlocker block(cmbLevel_);
        cmbLevel_->clear();
        cmbLevel_->addItems(NumberTreesLevelNames());
        cmbLevel_->setCurrentIndex(0);
    }
    SelectLevel(1);
    if (!isVisible())
        CentreOnScreen();
    ShowModeless();
    btnSkip_->setFocus();
}

void frmNumberTrees::hideEvent(QHideEvent *e)
{
    tmrSolved_.stop();
    // A pending praise is dropped and solving_ cleared so a reopened window takes input; any drag
    // and open chooser end too.
    solving_ = false;
    dragging_ = -1;
    CloseChoosers();
    ActivityWindow::hideEvent(e);
}

void frmNumberTrees::mousePressEvent(QMouseEvent *) { CloseChoosers(); }

void frmNumberTrees::ApplyLevel(int level)
{
    // The level is clamped to 1..NumberTreesLevels, and from it come the highest operator allowed
    // and whether the digits must be picked.
    level_ = std::clamp(level, 1, NumberTreesLevels);
    maxOperation_ = MaxOperationForLevel(level_);
    pickDigits_ = PickDigitsLevel(level_);
}

void frmNumberTrees::SelectLevel(int level)
{
    ApplyLevel(level);
    // A remembered number that is not a puzzle of this level is passed over.
    bool ok = false;
    // A remembered puzzle is used only when it parses, belongs to this level and exists in the
    // file; otherwise an unplayed one is picked at random.
    const int remembered = ReadSetting(LevelKey(level_), QString()).toInt(&ok);
    if (ok && LevelOfPuzzle(remembered) == level_ && !file_.GetPuzzle(remembered).isEmpty())
        LoadPuzzle(remembered);
    else
        LoadPuzzle(PickUnplayedPuzzle(level_, shown_, ProgramRandom()));
    btnSkip_->setFocus();
}

void frmNumberTrees::LoadPuzzle(int number)
{
    const QString line = file_.GetPuzzle(number);
    // An unknown number shows a message and leaves the current puzzle in place.
    if (line.isEmpty()) {
        ShowMessage("Invalid puzzle number: " + QString::number(number));
        return;
    }
    // Remembered under the puzzle's own level, which the list then shows
    // without loading that level's remembered puzzle instead.
    const int level = LevelOfPuzzle(number);
    WriteSetting(LevelKey(level), QString::number(number));
    // Applying the puzzle's level means a puzzle chosen by number sets the operator limit and
    // digit picking of its own level.
    ApplyLevel(level);
    {
        const QSignalBlocker block(cmbLevel_);
        cmbLevel_->setCurrentIndex(level - 1);
    }
    // Marking it shown keeps PickUnplayedPuzzle from offering it again.
    shown_.Mark(number);
    puzzleNumber_ = number;
    lblPuzzleNum_->setText("Puzzle number: " + QString::number(number));
    CloseChoosers();
    dragging_ = -1;
    leafLabel_.fill(-1);
    for (int i = 0; i < 4; ++i) {
        // Levels that pick digits show "?" on every label; the others show the line's four digits
        // in order.
        lblDigit_[i]->setText(pickDigits_ ? QString("?") : line.mid(i, 1));
        SendHome(i);
    }
    lblGoal_->setText(line.mid(4));
    ops_.fill(OpUnset);
    Recalculate();
}

void frmNumberTrees::SendHome(int label)
{
    // Both maps are cleared for this label; the home spots run from 5400 twips in 360-twip steps,
    // so label 2 rests at 6120.
    const int leaf = labelLeaf_[label];
    if (leaf >= 0)
        leafLabel_[leaf] = -1;
    labelLeaf_[label] = -1;
    lblDigit_[label]->move(Px(HomeLeft + HomeStep * label), Px(HomeTop));
}

QPointF frmNumberTrees::LeafCorner(int leaf) const { return {LeafLeft(leaf), LeafTop}; }

QPointF frmNumberTrees::NodeCentre(int node) const { return CentreOf(style_, node); }

void frmNumberTrees::LayOut()
{
    // Operator labels are centred on the node circles for the current style.
    for (int n = 0; n < 3; ++n) {
        const QPointF c = CentreOf(style_, n);
        lblOper_[n]->setGeometry(PxRect(c.x() - OperSize / 2, c.y() - OperSize / 2, OperSize, OperSize));
    }
    const auto placeValue = [this](QLabel *label, int node) {
        const QPointF c = CentreOf(style_, node);
        // Each value label starts 120 twips right of its node circle and is centred on it
        // vertically, half of its 330-twip height above.
        label->setGeometry(PxRect(c.x() + OperSize / 2 + 120, c.y() - 165, 1080, 330));
    };
    placeValue(lblInter_[0], 0);
    placeValue(lblInter_[1], 1);
    placeValue(lblFinal_, 2);
    const QRect s = lblStyle_[style_]->geometry();
    shpHighlight_->setGeometry(s.adjusted(-4, -4, 4, 4));
    // The highlight is raised above the thumbnails, and then the digits above everything, so a
    // dragged digit is never hidden.
    shpHighlight_->raise();
    for (TreeLabel *d : lblDigit_)
        d->raise();
    view_->update();
}

bool frmNumberTrees::ChooserOpen() const { return !grpChooseOper_->isHidden() || !grpChooseDigit_->isHidden(); }

void frmNumberTrees::CloseChoosers()
{
    grpChooseOper_->hide();
    grpChooseDigit_->hide();
    chooserFor_ = -1;
}

bool frmNumberTrees::PickUpDigit(int label)
{
    // Picking up is refused while solving or with a chooser open. Lifting a placed digit frees its
    // leaf and recalculates, so node values drop at once.
    if (solving_ || ChooserOpen() || label < 0 || label > 3)
        return false;
    const int leaf = labelLeaf_[label];
    if (leaf >= 0) {
        leafLabel_[leaf] = -1;
        labelLeaf_[label] = -1;
        Recalculate();
    }
    dragging_ = label;
    lblDigit_[label]->raise();
    return true;
}

void frmNumberTrees::MoveDigit(int label, QPointF topLeft)
{
    if (label != dragging_)
        return;
    lblDigit_[label]->move(Px(topLeft.x()), Px(topLeft.y()));
}

void frmNumberTrees::DropDigit(int label)
{
    if (label != dragging_)
        return;
    dragging_ = -1;
    const QPoint at = lblDigit_[label]->pos();
    const double x = Tw(at.x()), y = Tw(at.y());
    int target = -1;
    // A digit lands when its top-left corner is within 450 twips of a leaf's corner both ways;
    // with leaves 1200 apart, at most one leaf can match.
    for (int leaf = 0; leaf < 4; ++leaf)
        if (std::abs(LeafLeft(leaf) - x) < LandingReach && std::abs(LeafTop - y) < LandingReach)
            target = leaf;
    // A drop off every leaf, or with a "?" caption, sends the digit home; a digit already on the
    // target leaf is sent home first.
    if (target < 0 || !IsDigitCaption(lblDigit_[label]->text())) {
        SendHome(label);
    } else {
        if (leafLabel_[target] >= 0)
            SendHome(leafLabel_[target]);
        leafLabel_[target] = label;
        labelLeaf_[label] = target;
        lblDigit_[label]->move(Px(LeafLeft(target) + 60), Px(LeafTop + 45));
    }
    Recalculate();
}

void frmNumberTrees::OpenDigitChooser(int label)
{
    // The digit chooser opens only in levels that pick digits, and not while solving, dragging or
    // with a chooser already open.
    if (!pickDigits_ || solving_ || ChooserOpen() || dragging_ >= 0 || label < 0 || label > 3)
        return;
    chooserFor_ = label;
    const QRect g = lblDigit_[label]->geometry();
    // The chooser opens below the label, pulled left as needed to stay inside the window.
    const int left = std::min(g.left(), width() - grpChooseDigit_->width());
    grpChooseDigit_->move(std::max(0, left), g.bottom() + Px(60));
    grpChooseDigit_->show();
    grpChooseDigit_->raise();
}

void frmNumberTrees::ChooseDigit(int digit)
{
    if (grpChooseDigit_->isHidden() || chooserFor_ < 0 || digit < 1 || digit > 9)
        return;
    // Only a digit that sits on a leaf changes the tree; Recalculate reads the new caption from
    // the label.
    lblDigit_[chooserFor_]->setText(QString::number(digit));
    CloseChoosers();
    Recalculate();
}

void frmNumberTrees::ClickOperation(int node)
{
    if (solving_ || ChooserOpen() || dragging_ >= 0 || node < 0 || node > 2)
        return;
    int &op = ops_[node];
    // Operators step forward one at a time; an unset operator, or one at the level's highest,
    // wraps to OpPlus.
    op = op < 0 || op >= maxOperation_ ? OpPlus : op + 1;
    Recalculate();
}

void frmNumberTrees::OpenOperationChooser(int node)
{
    if (solving_ || ChooserOpen() || dragging_ >= 0 || node < 0 || node > 2)
        return;
    chooserFor_ = node;
    // Operators above the level's limit are shown grey, and ChooseOperation refuses them.
    for (int op = 0; op <= OpPower; ++op)
        lblChooseOper_[op]->setStyleSheet(QString("QLabel { border: none; color: %1; }")
                                              .arg(VbColor(op > maxOperation_ ? NumberTreesGrey : NumberTreesBlue).name()));
    const QRect g = lblOper_[node]->geometry();
    // The chooser opens right of the operator, pulled left to stay inside the window.
    const int left = std::min(g.right() + Px(60), width() - grpChooseOper_->width());
    grpChooseOper_->move(left, std::max(0, g.top() - Px(30)));
    grpChooseOper_->show();
    grpChooseOper_->raise();
}

bool frmNumberTrees::ChooseOperation(int operation)
{
    // Returns false when no chooser is open or the operation is beyond the level's limit.
    if (grpChooseOper_->isHidden() || chooserFor_ < 0 || operation < 0 || operation > maxOperation_)
        return false;
    ops_[chooserFor_] = operation;
    CloseChoosers();
    Recalculate();
    return true;
}

void frmNumberTrees::ClickStyle(int style)
{
    if (solving_ || ChooserOpen() || dragging_ >= 0 || style < 0 || style >= NumberTreesStyles)
        return;
    // Only the shape changes: digits stay on their leaves and operators keep their node numbers.
    style_ = style;
    LayOut();
    Recalculate();
}

void frmNumberTrees::ClickHidden()
{
    // Hint and Answer are shown or hidden together, going by Hint's current state.
    const bool show = btnHint_->isHidden();
    btnHint_->setVisible(show);
    btnAnswer_->setVisible(show);
}

// The goal is the text after the four digits of the puzzle line.
QString frmNumberTrees::Goal() const { return file_.GetPuzzle(puzzleNumber_).mid(4); }

void frmNumberTrees::Recalculate()
{
    std::array<TreeValue, 4> leaves;
    for (int leaf = 0; leaf < 4; ++leaf) {
        const int label = leafLabel_[leaf];
        // A leaf with no digit, or with "?", stays a default TreeValue.
        if (label >= 0 && IsDigitCaption(lblDigit_[label]->text()))
            leaves[leaf] = TreeValue::Digit(lblDigit_[label]->text().toInt());
    }
    for (int n = 0; n < 3; ++n)
        lblOper_[n]->setText(OperatorSymbol(ops_[n]));
    const TreeNodes nodes = ComputeTree(style_, leaves, ops_[0], ops_[1], ops_[2]);
    lblInter_[0]->setText(nodes.P.Text);
    lblInter_[1]->setText(nodes.Q.Text);
    lblFinal_->setText(nodes.R.Text);
    view_->update();
    // The root's shown text is compared with the goal's text, not as numbers; solving_ keeps a
    // second match from restarting the timer.
    if (!solving_ && !nodes.R.Text.isEmpty() && lblFinal_->text() == lblGoal_->text())
        Solved();
}

void frmNumberTrees::Solved()
{
    // The tree stays on show for a second, taking no input, then the praise.
    solving_ = true;
    CloseChoosers();
    tmrSolved_.start();
}

void frmNumberTrees::Choose()
{
    const QString typed = GetInputText("Enter puzzle number:");
    const QString text = typed.trimmed();
    // A reply of exactly "cancel", or a blank one, does nothing.
    if (typed == "cancel" || text.isEmpty())
        return;
    bool digitsOnly = true;
    for (QChar c : text)
        digitsOnly = digitsOnly && c >= '0' && c <= '9';
    // Only digit strings of up to five characters convert, keeping toInt in range; "00042" gives
    // 42, while "123456" gives 0 and is rejected.
    const int number = digitsOnly && text.size() <= 5 ? text.toInt() : 0;
    if (number > 0 && number < 32767)
        LoadPuzzle(number);
    else
        ShowMessage("Invalid puzzle number: " + typed);
}

void frmNumberTrees::Skip()
{
    // Skipping is ignored during the pause before praise.
    if (solving_)
        return;
    LoadPuzzle(PickUnplayedPuzzle(level_, shown_, ProgramRandom()));
}

void frmNumberTrees::Hint()
{
    const QString line = file_.GetPuzzle(puzzleNumber_);
    // In levels that pick digits the hint names the four digits of the line; other levels use
    // HintForPuzzle.
    ShowMessage(pickDigits_ ? "A solution exists using the digits " + line.left(4) : HintForPuzzle(line));
}

void frmNumberTrees::Answer()
{
    const QString line = file_.GetPuzzle(puzzleNumber_);
    // The answer shows SimplestSolution's expression followed by the goal.
    ShowMessage("One possible answer is: \r\n\r\n" + SimplestSolution(line) + " = " + Goal());
}
