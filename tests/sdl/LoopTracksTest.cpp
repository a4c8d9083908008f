/*
 * Checks the fades and bookkeeping of LoopTracks without playing a sound. The caller passes the
 * time in, so a test can ask a track for its level at whatever moment it likes. A track that is
 * replaced or stopped is no longer current but stays in the list while it fades, until
 * RemoveFadedOut is called once its fade is over.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/LoopTracks.h"

using engine::AudioGroup;
using engine::LoopTracks;

namespace {

// Searches by clip because Current no longer gives a leaving track. The pointer is good only while
// the track stays in the list.
const LoopTracks::Track* Find(const LoopTracks& loops, const std::string& clip) {
    for (const LoopTracks::Track& track : loops.All()) {
        if (track.clip == clip) return &track;
    }
    return nullptr;
}

}  // namespace

TEST(LoopTracksTest, ATrackFadesInFromSilenceToFull) {
    LoopTracks loops;
    // The fade runs from 10 to 12. LevelAt gives the fade alone: it reaches 1 although 0.7 is
    // passed too.
    const LoopTracks::Track& track = loops.Start(AudioGroup::Music, "theme", 0.7f, 2, 10);

    EXPECT_FLOAT_EQ(track.LevelAt(10), 0);
    EXPECT_FLOAT_EQ(track.LevelAt(11), 0.5f);
    EXPECT_FLOAT_EQ(track.LevelAt(12), 1);
    EXPECT_FLOAT_EQ(track.LevelAt(50), 1);
}

TEST(LoopTracksTest, ANewTrackCrossFadesWithTheOneItReplaces) {
    LoopTracks loops;
    loops.Start(AudioGroup::Music, "theme", 1, 0, 0);

    loops.Start(AudioGroup::Music, "fight", 1, 1, 5);

    const LoopTracks::Track* leaving = Find(loops, "theme");
    const LoopTracks::Track* arriving = Find(loops, "fight");
    ASSERT_NE(leaving, nullptr);
    ASSERT_NE(arriving, nullptr);
    EXPECT_TRUE(leaving->leaving);
    EXPECT_EQ(loops.Current(AudioGroup::Music), arriving);
    EXPECT_FLOAT_EQ(leaving->LevelAt(5.25), 0.75f);
    EXPECT_FLOAT_EQ(arriving->LevelAt(5.25), 0.25f);

    EXPECT_TRUE(loops.RemoveFadedOut(5.5).empty());
    const uint64_t leavingId = leaving->id;  // the track is gone once removed
    EXPECT_EQ(loops.RemoveFadedOut(6), std::vector<uint64_t>{leavingId});
    EXPECT_EQ(loops.All().size(), 1u);
}

TEST(LoopTracksTest, StoppingDuringAFadeInFadesOutFromWhereItGot) {
    LoopTracks loops;
    loops.Start(AudioGroup::Ambience, "waves", 1, 4, 0);

    // At time 1 the fade-in of 4 has reached 0.25. The fade-out of 1 starts there, so it is at
    // 0.125 halfway and over at 2.
    loops.Stop(AudioGroup::Ambience, 1, 1);

    const LoopTracks::Track* track = Find(loops, "waves");
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(loops.Current(AudioGroup::Ambience), nullptr);
    EXPECT_FLOAT_EQ(track->LevelAt(1), 0.25f);
    EXPECT_FLOAT_EQ(track->LevelAt(1.5), 0.125f);
    EXPECT_EQ(loops.RemoveFadedOut(2).size(), 1u);
}

TEST(LoopTracksTest, GroupsKeepTheirOwnTracks) {
    LoopTracks loops;
    loops.Start(AudioGroup::Music, "theme", 1, 0, 0);
    loops.Start(AudioGroup::Ambience, "waves", 1, 0, 0);

    loops.Stop(AudioGroup::Music, 0, 1);
    loops.RemoveFadedOut(1);

    EXPECT_EQ(loops.Current(AudioGroup::Music), nullptr);
    ASSERT_NE(loops.Current(AudioGroup::Ambience), nullptr);
    EXPECT_EQ(loops.Current(AudioGroup::Ambience)->clip, "waves");
}
