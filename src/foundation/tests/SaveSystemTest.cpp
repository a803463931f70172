/*
 * Tests saving, loading and deletion on a file in the test platform's data folder, with a key
 * store that can be emptied or switched off. The legacy parser is tested on a hand-built file,
 * whose truncations and edits must be refused.
 */
#include "foundation/SaveSystem.h"
#include "foundation/LegacyCredentials.h"
#include "platform/Files.h"
#include "support/PlatformTest.h"

#include <sys/resource.h>

#include <csignal>

namespace {

struct Credentials {
    // Equals the legacy type name, without which `Read` would refuse the legacy file.
    static constexpr char typeName[] = "Auth";
    QJsonObject ToJson() const { return {{"login", login}, {"pwd", pwd}}; }
    static Credentials FromJson(const QJsonObject& json)
    {
        return {json["login"].toString(), json["pwd"].toString()};
    }
    bool operator==(const Credentials&) const = default;

    QString login;
    QString pwd;
};

const Credentials dana{"dana@example.org", "sésame"};

// The parts stand in the order in which `LegacyCredentials::Read` takes them. Lengths count UTF-8
// bytes, so "sésame" has 7, not 6.
const QByteArray legacyFile = QByteArray::fromHex("00 01000000 ffffffff 01000000 00000000 0c 02000000 03") +
                              "Lib" + QByteArray::fromHex("05 01000000 04") + "Auth" +
                              QByteArray::fromHex("02000000 05") + "login\x03pwd" +
                              QByteArray::fromHex("0101 02000000 06 03000000 10") + "dana@example.org" +
                              QByteArray::fromHex("06 04000000 07") + "sésame\x0b";

struct SaveSystemTest : PlatformTest {
    QString Path() const { return platform->folders().data + "/auth"; }
    QByteArray Content() const { return Files::Read(Path()).value_or({}); }
    static Result<std::optional<Credentials>> Load() { return Await(SaveSystem::Load<Credentials>("auth")); }
};

TEST_F(SaveSystemTest, ARecordComesBackAfterARestartAndNeverLiesInClear)
{
    ASSERT_TRUE(Await(SaveSystem::Save(Credentials{"old", "old"}, "auth")));
    ASSERT_TRUE(Await(SaveSystem::Save(dana, "auth")));
    // "same" is the plain ASCII tail of the password, so it would be found however the é was
    // written.
    EXPECT_FALSE(Content().contains("dana") || Content().contains("same"));
    Restart();
    EXPECT_EQ(*Load(), dana);

    SaveSystem::Delete("auth");
    EXPECT_EQ(*Load(), std::nullopt);
}

TEST_F(SaveSystemTest, ADamagedFileOrALostKeyIsAnError)
{
    ASSERT_TRUE(Await(SaveSystem::Save(dana, "auth")));
    const QByteArray whole = Content();
    // The cases are an empty file, one cut off inside the nonce, one lacking its last byte and one
    // with a byte too many.
    for (const QByteArray& damaged :
         {QByteArray(), whole.left(10), whole.chopped(1), QByteArray(whole + 'x')}) {
        ASSERT_TRUE(Files::Write(Path(), damaged));
        EXPECT_FALSE(Load());
    }

    ASSERT_TRUE(Files::Write(Path(), whole));
    keyStore->secrets.clear();
    // Without this, the finished key task would still supply the old key and the load would
    // succeed.
    Restart();
    EXPECT_FALSE(Load());
}

TEST_F(SaveSystemTest, AFailedSaveLeavesTheOldFileWhole)
{
    ASSERT_TRUE(Await(SaveSystem::Save(dana, "auth")));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Sixteen bytes are too few for any sealed file, whose mark, nonce and MAC alone take 4 + 24 +
    // 16 = 44. The hard limit stays, so that the soft one can be raised again.
    const rlimit fullDisk{16, usual.rlim_max};
    // By default this signal ends the process; ignored, it lets the write fail with an error.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    const auto saved = Await(SaveSystem::Save(Credentials{"new", "new"}, "auth"));
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(saved);
    EXPECT_EQ(*Load(), dana);
}

TEST_F(SaveSystemTest, WithoutAKeyStoreNothingIsSaved)
{
    keyStore->available = false;
    EXPECT_FALSE(Await(SaveSystem::Save(dana, "auth")));
    EXPECT_FALSE(QFile::exists(Path()));
    EXPECT_TRUE(log.Has("auth is not saved"));
}

TEST_F(SaveSystemTest, ALegacyFileIsReadAndProtected)
{
    ASSERT_TRUE(Files::Write(Path(), legacyFile));
    EXPECT_EQ(*Load(), dana);
    EXPECT_FALSE(Content().contains("dana"));
    // The first load has rewritten the file, so this one takes the encrypted path.
    EXPECT_EQ(*Load(), dana);
}

TEST(LegacyCredentialsTest, AnyOtherShapeIsRefused)
{
    // The longest prefix lacks only the end byte.
    for (qsizetype size = 0; size < legacyFile.size(); ++size)
        EXPECT_FALSE(LegacyCredentials::Read(legacyFile.left(size))) << size;

    // The third change claims a length of 2^35 - 1 bytes. Its literals are split because `d` and
    // `a` are hex digits and would join the escape before them. The last one adds a byte after the
    // end.
    const std::pair<const char*, const char*> changes[] = {{"Auth", "Evil"},
                                                           {"pwd", "pwx"},
                                                           {"\x10"
                                                            "dana",
                                                            "\xff\xff\xff\xff\x7f"
                                                            "dana"},
                                                           {"\x0b", "\x0b\x0b"}};
    for (const auto& [from, to] : changes)
        EXPECT_FALSE(LegacyCredentials::Read(QByteArray(legacyFile).replace(from, to))) << to;
}

} // namespace
