/*
 * Supplies the text the tutorial window shows: one explanation per tutorial level, picked from a
 * fixed table by level number, and a closing explanation for after the last level. Each
 * explanation pairs a block code with a header and a paragraph, and every paragraph begins with
 * five spaces as its indent. The table holds plain character literals and only the one entry asked
 * for is turned into QStrings, on each call.
 */
#include "action/blocktutorial.h"

#include "action/blocklevels.h"

namespace vud {

TutorialExplanation ExplainTutorialLevel(int level)
{
    // Twenty entries in level order, one for each of the TutorialLevels levels, so entry 0 is
    // level 1; a block may recur, as levels 14 to 16 all show the Factory and levels 17 and 18 the
    // Tractor under the same header. Sizing the array by TutorialLevels makes the compiler reject
    // a table with more entries than levels. The block field holds a block code from blockboard.h,
    // and the header and text are static literals that live for the whole program, so the entries
    // need no ownership.
    static const struct {
        int block;
        const char *header, *text;
    } table[TutorialLevels] = {
        {Treasure, "Treasure",
         "     This smiley-faced block is called the Treasure.  The object of every level in Vud's Blocks is for Vud to "
         "walk into the Treasure.  To pass this next level, just press the right arrow key a few times."},
        {Enemy, "Enemy",
         "     This mean-looking block is the Enemy.  Vud must be very careful not to walk into this block.  If he does, "
         "he will die.  In the tutorial levels, lives are not counted, so you can try walking into an enemy to see "
         "what happens."},
        {EnemyHouse, "Enemy House",
         "     This black block is called the Enemy House.  If two of these blocks are aligned vertically or "
         "horizontally, and if Vud walks between them, the Enemies will come out and attack him."},
        {Eight, "Eight",
         "     There are eight numbered blocks, numbered 1 to 8.  The Eight block is short-lived, as it turns into a "
         "Treasure a few seconds after it appears, or if Vud walks into it."},
        {Four, "Four",
         "     Vud is able to lift and carry blocks!  If he walks into a block, and if you press the Space Bar, Enter "
         "or 0, he will start to carry the block wherever he goes.  The same keys can be used to drop the block.  The "
         "Four block is another of the numbered blocks.  If Vud places two Fours next to each other, they will turn "
         "into an Eight!"},
        {Two, "Two",
         "     The Two block is similar to the Four block in that two of them next to each other will combine.  Two of "
         "these blocks turn into a Four."},
        {One, "One",
         "     The One block is the last of the blocks that combine spontaneously.  As you can probably guess, two Ones "
         "next to each other make a Two."},
        {Three, "Three",
         "     The Three block does not combine, but it has another nifty property: if it is placed next to an Enemy, "
         "both will disappear!"},
        {Five, "Five",
         "     The Five's special ability is that when it is placed next to an Enemy House, both will disappear."},
        {Enzyme, "Enzyme",
         "     The Enzyme is used to combine blocks that wouldn't otherwise combine themselves.  If an Enzyme is placed "
         "next to at least two numbered blocks (touching on either an edge or a corner), and the sum of them is no "
         "more than eight, they will all combine to form the numbered block corresponding to their sum.  This level "
         "has a lot of numbered blocks for experimenting."},
        {Sand, "Sand",
         "     Sand is not a very precious substance, but it can be used to make valuable blocks under the right "
         "conditions.  If you surround an Enzyme on all sides with eight Sand blocks, they will all turn into a One."},
        {Sponge, "Sponge",
         "     The Sponge's job is to absorb.  Any block it touches on an edge will be absorbed into it, making the "
         "Sponge disappear.  The Sponge can absorb almost any other block, with the exception of Enemies, Enemy "
         "Houses, Tractors and Transformers (which will be introduced later.)  To pass this level, place a Sponge "
         "right next to the Four that is trapped between two Enemy Houses.  Then make a Treasure with the other Four."},
        {Splitter, "Splitter",
         "     This block has the power to split up a numbered block into little pieces (like Ones and Twos).  Try "
         "putting a Splitter next to each of the numbered blocks in this level and see what happens.  The Splitter "
         "always uses the same pattern to split a number, and if something is in the way of the normal pattern, it "
         "will not split."},
        {Factory, "Factory",
         "     The Factory is able to produce copies of two of the blocks: Sand and Enzymes.  In this level, place the "
         "Factory right next to the Sand and have it produce eight Sand so you can make a One (with the Enzyme) and "
         "pass the level."},
        {Factory, "More about Factory",
         "     Now you can practice having a Factory produce copies of the Enzyme as well as the Sand.  You'll need 4 "
         "Enzymes and 32 Sand to pass this level.  Be careful not to use up all your Sand (or your Enzymes) in making "
         "Ones, because you need at least one Sand (or one Enzyme) to make more!"},
        {Factory, "Factories in Pairs",
         "     Factories can also produce Sand and Enzymes if two Factories are together.  Place the two factories next "
         "to each other, and they will produce both Sand and Enzymes.  The Factories can then be separated to "
         "specialize."},
        {Tractor, "Tractor",
         "     The Tractor is a mover.  It can push almost any block (all but Enemy Houses, Transformers and other "
         "Tractors).  When placed next to exactly one pushable block, it will push until it runs into something, "
         "then it will turn around.  However, it will stop pushing if Vud gets in the way.  This level is simply a "
         "demonstration of how the Tractor works."},
        {Tractor, "Tractor",
         "     You can put the Tractor to work in this level by pushing a Sponge into a part of Vud's world that he "
         "can't reach due to Enemy Houses.  Absorb the Treasure and you can pass this level."},
        {ConfusedTractor, "Confused Tractor",
         "     When a Tractor has more than one pushable block touching it, it will get confused.  Once all but one "
         "pushable block has been removed, the confusion is over and the Tractor will be normal again."},
        {Transformer, "Transformer",
         "     Here is a powerful and complex block: the Transformer.  When placed next to a One, it will turn the One "
         "into a Sponge and disappear.  The Transformer will similarly turn a Three into an Enzyme, a Five into a "
         "Splitter, a Six into a Tractor and a Seven into a Factory.  The reverse transformations work too (a Sponge "
         "becomes a One, etc.).  The pairs of blocks that transform into each other are colored the same.  Try "
         "playing around with the transformers in this level, then see if you can figure out how to pass it!"},
    };
    // A level outside 1 to 20 gets a default TutorialExplanation: the Treasure block with an empty
    // header and empty text. The text for after level 20 comes from TutorialFinishedExplanation
    // rather than from this table.
    if (level < 1 || level > TutorialLevels)
        return {};
    // Level 1 reads entry 0, the Treasure; level 20 reads entry 19, the Transformer.
    const auto &e = table[level - 1];
    // fromLatin1 suits the table's plain ASCII literals; the header and text are new strings built
    // on every call, and the block code is passed through unchanged.
    return {e.block, QString::fromLatin1(e.header), QString::fromLatin1(e.text)};
}

TutorialExplanation TutorialFinishedExplanation()
{
    // The closing text for after the last tutorial level, matching LevelSeries::TutorialFinished,
    // which is true once the tutorial set's number passes TutorialLevels; it reuses the Treasure
    // block and the five-space indent of the level texts, and as fixed text it is built straight
    // from QStringLiteral instead of from the table.
    return {Treasure, QStringLiteral("Tutorial Finished!"),
            QStringLiteral("     That's all for the tutorial.  Remember you can always press B from any Vud's Blocks "
                           "level to read about each block.  When you play the regular levels, you will get a new Vud "
                           "after every 10 levels.  Enjoy!")};
}

} // namespace vud
