/*
 * Checks the WAV output at three levels: bytes from the encoder, a single written file, and the
 * export of a whole folder of recipes. Encoded and exported results are read back through the
 * strict WavFile parser, so a header that disagrees with its data fails the test. Files go to the
 * fixture's folder, and the export tests also capture the log to compare its messages with what is
 * on disk.
 */
#include "WavFile.hpp"

#include "engine/audio/ExportSounds.hpp"
#include "engine/audio/WavWriter.hpp"
#include "engine/core/CaptureLogSink.hpp"
#include "engine/core/TextFile.hpp"

#include "tests/support/TestFolder.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

class WavWriterTest : public ::testing::Test {
protected:
    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. A file that is
    // missing or malformed is therefore recorded as a failure and comes back as a WavFile without
    // samples, which the caller has to handle.
    static WavFile ParseFile(const fs::path& path) {
        const auto bytes = engine::TextFile::Read(path);
        EXPECT_TRUE(bytes.has_value()) << path;
        std::string error;
        const auto file = WavFile::Parse(bytes.value_or(""), error);
        EXPECT_TRUE(file.has_value()) << path << ": " << error;
        return file.value_or(WavFile{});
    }

    TestFolder m_folder;
};

TEST_F(WavWriterTest, EncodesWellFormed16BitPcmWithSaturatedSamples) {
    // Six values form six mono frames or three stereo ones, so both layouts can share them. They
    // include both ends of the 16-bit range.
    const std::int16_t pcm[] = {0, 1000, -1000, 32767, -32768, 12};
    const std::pair<int, int> layouts[] = {{1, 44100}, {2, 22050}};
    for (const auto& [channels, rate] : layouts) {
        const auto clip = engine::AudioClip::FromPcm16("pcm", channels, rate, pcm);
        std::string error;
        const auto file = WavFile::Parse(engine::WavWriter::Encode(*clip), error);
        ASSERT_TRUE(file.has_value()) << error;
        EXPECT_EQ(file->channels, channels);
        EXPECT_EQ(file->sampleRate, rate);
        // Compared with the clip's own conversion and not with pcm, so this tests the encoder and
        // not the trip into the clip and back.
        EXPECT_EQ(file->samples, clip->ToPcm16());
    }
    const auto loud = engine::AudioClip::FromFloat("loud", 1, 8000, {1.5f, -1.5f, 0.5f});
    std::string error;
    const auto file = WavFile::Parse(engine::WavWriter::Encode(*loud), error);
    ASSERT_TRUE(file.has_value()) << error;
    // Values beyond full scale saturate symmetrically at 32767 and -32767, and 0.5 * 32767 =
    // 16383.5 rounds to 16384.
    EXPECT_EQ(file->samples, (std::vector<std::int16_t>{32767, -32767, 16384}));
}

TEST_F(WavWriterTest, WritesTheEncodedBytesToAFile) {
    const auto clip = engine::AudioClip::FromFloat("short", 2, 8000, {0.1f, -0.1f, 0.2f, -0.2f});
    // The test does not create "nested", so Write has to make the missing folder itself.
    const fs::path path = m_folder / "nested" / "short.wav";
    ASSERT_TRUE(engine::WavWriter::Write(*clip, path));
    EXPECT_EQ(engine::TextFile::Read(path).value_or("<none>"), engine::WavWriter::Encode(*clip));
}

TEST_F(WavWriterTest, ExportWritesEveryGameSoundAsAWellFormedAudibleFile) {
    engine::CaptureLogSink::Scope log;
    ASSERT_TRUE(engine::ExportSounds(ZET_SOURCE_DIR "/assets/audio", m_folder.path()));
    int files = 0;
    for (const auto& entry : fs::directory_iterator(m_folder.path())) {
        ++files;
        EXPECT_EQ(entry.path().extension(), ".wav");
        const WavFile file = ParseFile(entry.path());
        // The comparator takes int so that the absolute value of -32768, which does not fit in 16
        // bits, is still correct.
        const auto loudest = std::max_element(file.samples.begin(), file.samples.end(),
                                              [](int a, int b) { return std::abs(a) < std::abs(b); });
        // With no samples max_element returns end(), which must not be dereferenced below.
        ASSERT_NE(loudest, file.samples.end()) << entry.path();
        EXPECT_GT(std::abs(*loudest), 3000) << entry.path() << " is near silent";
        // 32767 is where the encoder saturates, so a sample that reaches it counts as clipped.
        EXPECT_LT(std::abs(*loudest), 32767) << entry.path() << " clips";
    }
    // One file for every recipe in the folder.
    const auto recipes = std::count_if(fs::directory_iterator(ZET_SOURCE_DIR "/assets/audio"), fs::directory_iterator(),
                                       [](const fs::directory_entry& recipe) { return recipe.path().extension() == ".json"; });
    EXPECT_EQ(files, recipes);
    EXPECT_EQ(log->Count(engine::LogLevel::Info, "Audio: wrote "), recipes);
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);
}

TEST_F(WavWriterTest, ExportFromAMissingFolderFailsWithAnError) {
    engine::CaptureLogSink::Scope log;
    EXPECT_FALSE(engine::ExportSounds(m_folder / "no-recipes", m_folder / "out"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "no-recipes"));
    // The output folder must not appear either, so a failed export leaves nothing behind.
    EXPECT_FALSE(fs::exists(m_folder / "out"));
}

} // namespace
