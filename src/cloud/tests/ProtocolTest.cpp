// One table of cases, run against the local services and against the official emulators with the shipped
// rules.

#include "support/Emulators.h"
#include "support/TestCloud.h"

using Refusal = FirebaseAuth::Refusal;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Turns a result into one that GoogleTest can print, so that a failed expectation shows the
// error's own message and not just "false".
template <class T>
testing::AssertionResult Succeeded(const Result<T>& result)
{
    return result ? testing::AssertionSuccess()
                  : testing::AssertionFailure() << result.error().message.toStdString();
}

// The cases share one cloud and run in the order of the table, each with an adult of its own.
// Their checks count on this state: `email` is the address of the family at work, and `author`
// puts in content that the rules would refuse to it.
class Protocol : public PlatformTest
{
protected:
    /// Writes content as the authoring tool does, past the rules.
    using Author = std::function<void(const QString& path, const Fields& fields)>;

    void RunCases(const Author& authoringTool)
    {
        author = authoringTool;
        // The order matters, because nothing is cleared between cases. Queries expects exactly
        // three games and Scores exactly one record of game "g", so both have to run before
        // Families, which adds a game and more records of "g".
        const std::pair<const char*, void (Protocol::*)()> cases[] = {
            {"accounts", &Protocol::Accounts}, {"values", &Protocol::Values}, {"writes", &Protocol::Writes},
            {"queries", &Protocol::Queries},   {"scores", &Protocol::Scores}, {"files", &Protocol::Files},
            {"families", &Protocol::Families}};
        for (const auto& [name, run] : cases) {
            SCOPED_TRACE(name);
            SignUp(name);
            (this->*run)();
        }
        // Checked after the cases, when the log has seen sign-ups, refusals and renewals. Neither
        // the password nor the current token may appear in it.
        EXPECT_FALSE(log.Has(password));
        EXPECT_FALSE(log.Has(*Await(Auth().IdToken())));
    }

    void Accounts()
    {
        const QString self = Auth().CurrentUser()->userId;
        // The six attempts start while the array is built and are awaited one after another below.
        // They all fail, so the adult who signed up for this case stays signed in.
        const std::pair<Task<FirebaseUser>, Refusal> refused[] = {
            {Auth().CreateUserWithEmailAndPassword(email, password), Refusal::EmailExists},
            {Auth().CreateUserWithEmailAndPassword("new@example.org", "abc"), Refusal::WeakPassword},
            {Auth().CreateUserWithEmailAndPassword("nonsense", password), Refusal::InvalidEmail},
            {Auth().CreateUserWithEmailAndPassword("", ""), Refusal::InvalidEmail},
            {Auth().SignInWithEmailAndPassword(email, "wrong password"), Refusal::WrongCredentials},
            {Auth().SignInWithEmailAndPassword("nobody@example.org", password), Refusal::WrongCredentials},
        };
        for (const auto& [attempt, refusal] : refused) {
            const auto outcome = Await(attempt);
            ASSERT_FALSE(outcome);
            // A wrong password and an unknown address have to give the same refusal, so the app
            // cannot tell its user which of the two it was.
            EXPECT_EQ(FirebaseAuth::RefusalOf(outcome.error()), refusal)
                << outcome.error().message.toStdString();
        }

        const QString first = email;
        SignUp("leaving");
        // The address and password are right, but they belong to the first account and not to the
        // one signed in now. Reauthenticating must not accept another account.
        EXPECT_FALSE(Await(Auth().Reauthenticate(first, password)));
        ASSERT_TRUE(Succeeded(Await(Auth().Reauthenticate(email, password))));
        ASSERT_TRUE(Succeeded(Await(Auth().DeleteCurrentUser())));
        EXPECT_FALSE(Auth().CurrentUser());
        // With the account deleted nobody is signed in, and even the games, which a signed-in
        // adult may list, cannot be read.
        EXPECT_FALSE(Await(Db("Games").Get()));
        EXPECT_FALSE(Await(Auth().SignInWithEmailAndPassword(email, password)));

        EXPECT_EQ(Await(Auth().SignInWithEmailAndPassword(first.toUpper(), password)).value_or({}).userId,
                  self);
        // An hour later the ID token has expired, so the query below succeeds only with a renewed
        // one.
        Skip(3600);
        // The query uses the address as it was written at sign-up, with its capital "A", because
        // the database compares text exactly.
        EXPECT_THAT(Ids(Db("Users").WhereEqualTo("email", first).WhereEqualTo("type", "parent")),
                    ElementsAre(self));
    }

    void Values()
    {
        // Document() chooses the id at once, before anything is written. That is why the document
        // can hold a reference to itself.
        const DocumentReference child = Db("Users").Document();
        // One value of each kind, picked where a conversion is likely to lose something. The large
        // number is 2^53 + 1, which a double cannot hold, infinity has no JSON number, and the
        // field name with a dot and backticks uses characters that are syntax in a field path.
        const Fields written = Child({
            {"null", nullptr},
            {"flag", false},
            {"large", 9'007'199'254'740'993},
            {"half", 2.5},
            {"endless", -qInf()},
            {"birthday", QDateTime({2019, 3, 4}, {18, 0, 0, 250})},
            {"clé `a.b`", "שלום \"é\"\n😀"},
            {"bytes", FieldValue::Bytes(QByteArray("\0\xff\xfe", 3))},
            {"self", FieldValue::Reference(child.Name())},
            {"place", FieldValue::GeoPoint(31.75, 35.25)},
            {"list", FieldList{1, "two", Fields{{"three", FieldList()}, {"four", Fields()}}}},
        });
        ASSERT_TRUE(Succeeded(Await(child.Set(written))));

        const Fields read = Read(child);
        EXPECT_EQ(read, written);
        // Passed through a double on the way, it would read 9007199254740992.
        EXPECT_EQ(read["large"].ToText(), "9007199254740993");
        // A number beyond the range of int is held at its limit and does not wrap around.
        EXPECT_EQ(read["large"].ToInt(), INT_MAX);
        EXPECT_EQ(read["half"].ToInt(), 2);
        EXPECT_EQ(read["endless"].ToDouble(), -qInf());
        EXPECT_EQ(read["birthday"].ToDateTime().time(), QTime(18, 0, 0, 250));
        // The length is given because the first byte is zero, at which a constructor that takes
        // only a C string would stop.
        EXPECT_EQ(read["bytes"].ToBytes(), QByteArray("\0\xff\xfe", 3));
        EXPECT_EQ(read["list"][1].ToText(), "two");
        // The list has three elements. An index past its end gives an empty value, a key looked up
        // in that gives another, and the conversion then falls back to its argument.
        EXPECT_TRUE(read["list"][7]["absent"].ToBool(true));
    }

    void Writes()
    {
        const auto added = Await(Db("Users").Add(Child({{"a", 1}, {"map", Fields{{"x", 1}, {"y", 1}}}})));
        ASSERT_TRUE(Succeeded(added));
        const DocumentReference child = *added;
        const auto merge = [&](const Fields& fields) { return child.Set(fields, SetOptions::MergeAll); };
        // Each step starts from the document that the one before left. They are functions and not
        // tasks, so that a write starts only when its turn comes. The expected fields leave out
        // the type and the address, which Child adds for the comparison.
        const std::pair<std::function<Task<>()>, Fields> steps[] = {
            {[&] { return merge({{"b", 2}, {"map", Fields{{"1a-`b.", 2}}}}); },
             {{"a", 1}, {"b", 2}, {"map", Fields{{"x", 1}, {"y", 1}, {"1a-`b.", 2}}}}},
            {[&] { return child.RemoveField({"map", "1a-`b."}); },
             {{"a", 1}, {"b", 2}, {"map", Fields{{"x", 1}, {"y", 1}}}}},
            {[&] {
                 // Deletes at two depths in one merge: "b" goes, and "y" goes from inside the map,
                 // while "x" beside it stays. A later Update with a map replaces the whole map
                 // instead, so "x" is gone after that step.
                 return merge({{"b", FieldValue::Delete()}, {"map", Fields{{"y", FieldValue::Delete()}}}});
             },
             {{"a", 1}, {"map", Fields{{"x", 1}}}}},
            {[&] { return merge({}); }, {{"a", 1}, {"map", Fields{{"x", 1}}}}},
            {[&] { return child.Update({{"map", Fields{{"z", 3}}}}); },
             {{"a", 1}, {"map", Fields{{"z", 3}}}}},
            {[&] { return child.Set(Child({{"c", 3}})); }, {{"c", 3}}},
        };
        for (const auto& [write, expected] : steps) {
            EXPECT_TRUE(Succeeded(Await(write())));
            EXPECT_EQ(Read(child), Child(expected));
        }

        EXPECT_TRUE(Succeeded(Await(child.Delete())));
        // Deleting what is already gone succeeds. The write queue needs this, since it sends a
        // deletion again when the answer to it was lost.
        EXPECT_TRUE(Succeeded(Await(child.Delete())));
        // An update needs an existing document, unlike Set, which would make it.
        EXPECT_FALSE(Await(child.Update(Child())));
        EXPECT_FALSE(Await(child.Get()).value_or({}).exists);
        // Ids that would change the address if they were simply put into it: the last would lead
        // to Users/a/Answers/b, a document of another collection. All three have to fail.
        for (const char* id : {"", "..", "a/Answers/b"})
            EXPECT_FALSE(Await(Db("Users").Document(id).Set(Child()))) << id;
    }

    void Queries()
    {
        author("Games/b", {{"courseId", "one"}, {"rank", 2.0}});
        // The space, the accent, the plus and the hash have to be encoded in an address. A bare
        // hash would cut it off there.
        author("Games/a é+#", {{"courseId", "one"}, {"rank", 1}});
        author("Games/c", {{"courseId", "two"}, {"rank", "2"}});
        author("Games/a é+#/Questions/q", {{"points", 3}});
        QStringList members;
        // 10 to 40 gives 31 members, one more than the 30 values that Firestore takes in one "in"
        // filter, so the client has to split the list. Two digits throughout make the order by
        // text equal the order by number.
        for (int number = 10; number < 41; ++number) {
            members << "member" + QString::number(number);
            author("Users/" + members.last(), {{"type", "student"}, {"email", "family@example.org"}});
        }

        const auto games = Db("Games");
        // Equality ignores the kind of number, so 2 finds the 2.0 of "b", but it minds capitals,
        // so "One" finds nothing. An empty list of values is an empty result and no failure. Among
        // the ids, "left" does not exist and "a/b" cannot be an id, and neither may spoil the
        // result for the others.
        const std::pair<Query, QStringList> cases[] = {
            {games, {"a é+#", "b", "c"}},
            {games.WhereEqualTo("courseId", "one"), {"a é+#", "b"}},
            {games.WhereEqualTo("courseId", "One"), {}},
            {games.WhereEqualTo("courseId", "one").WhereEqualTo("rank", 2), {"b"}},
            {games.WhereIn("courseId", {"two", "three"}), {"c"}},
            {games.WhereIn("courseId", {}), {}},
            {games.Document("a é+#").Collection("Questions"), {"q"}},
            {Db("Users").WhereIn(FieldPath::documentId, QStringList{"left", "a/b"} + members), members},
        };
        for (const auto& [query, ids] : cases)
            EXPECT_EQ(Ids(query), ids);
        EXPECT_EQ(Read(games.Document("a é+#"))["rank"], 1);
    }

    void Scores()
    {
        const DocumentReference child = Db("Users").Document();
        ASSERT_TRUE(Succeeded(Await(child.Set(Child()))));
        EXPECT_THAT(Ids(Db("Users").WhereEqualTo("email", email).WhereEqualTo("type", "student")),
                    ElementsAre(child.Id()));

        // As in a quiz, nothing waits for the write before it.
        const DocumentReference score = Db("StudentAnswers").Document();
        (void)score.Set({{"gameId", "g"}, {"studentId", child.Id()}});
        (void)score.Set({{"point", 4}}, SetOptions::MergeAll);
        const auto answers = score.Collection("Answers");
        // Nothing is filed yet, but the query has work to do first: both writes to the score that
        // holds these answers must be sent before it, and it fails if one is left.
        EXPECT_THAT(Ids(answers.WhereEqualTo("questionId", "q")), IsEmpty());
        const auto upsert = [&](const Fields& fields) {
            return answers.WhereEqualTo("questionId", "q").UpdateFirstOrAdd(fields);
        };
        (void)upsert({{"questionId", "q"}, {"text", "first"}, {"media", Fields{{"id", "a"}, {"type", "b"}}}});
        // Has to wait for the first upsert, which was not awaited. Were its lookup sent earlier,
        // it would find nothing and add a second answer.
        EXPECT_TRUE(Succeeded(Await(upsert({{"questionId", "q"}, {"media", Fields{{"id", "c"}}}}))));

        const auto filed = Await(answers.Get()).value_or({});
        ASSERT_EQ(filed.size(), 1);
        // The text that the second write does not name stays. The media map is replaced as a
        // whole, so its "type" is gone: this is an update and not a merge.
        EXPECT_EQ(filed[0].fields,
                  (Fields{{"questionId", "q"}, {"text", "first"}, {"media", Fields{{"id", "c"}}}}));
        EXPECT_EQ(Read(score), (Fields{{"gameId", "g"}, {"studentId", child.Id()}, {"point", 4}}));
        EXPECT_THAT(Ids(Db("StudentAnswers").WhereIn("gameId", {"g"})), ElementsAre(score.Id()));

        // A stand-in's writes reach the record that is found as they are sent, or the first makes it.
        for (const QString game : {"g", "h"}) {
            // The answer is written before the record itself, so for "h" it is the write under the
            // record that has to make it.
            const DocumentReference record = Db("StudentAnswers")
                                                 .WhereEqualTo("gameId", game)
                                                 .WhereEqualTo("studentId", child.Id())
                                                 .FirstFoundOr(game + "-new");
            (void)record.Collection("Answers")
                .WhereEqualTo("questionId", "r")
                .UpdateFirstOrAdd({{"questionId", "r"}});
            EXPECT_TRUE(Succeeded(Await(record.Set({{"point", 5}}, SetOptions::MergeAll))));
        }
        EXPECT_THAT(Ids(Db("StudentAnswers").WhereEqualTo("studentId", child.Id())),
                    testing::UnorderedElementsAre(score.Id(), "h-new"));
        // No write gave the gameId or the studentId. They come from the equalities of the query.
        EXPECT_EQ(Read(Db("StudentAnswers").Document("h-new")),
                  (Fields{{"gameId", "h"}, {"studentId", child.Id()}, {"point", 5}}));
        EXPECT_EQ(Read(score)["point"], 5);
        EXPECT_EQ(Await(answers.Get()).value_or({}).size(), 2);
        EXPECT_EQ(
            Await(Db("StudentAnswers").Document("h-new").Collection("Answers").Get()).value_or({}).size(), 1);
    }

    void Files()
    {
        FirebaseStorage& storage = *FirebaseSetup::storage;
        // Starts with line breaks and dashes, which could be taken for a boundary in a multipart
        // body. The loop then runs through the 256 byte values again and again, zero included.
        QByteArray bytes = "\r\n--\r\n\r\n";
        for (int index = 0; index < 300'000; ++index)
            bytes += char(index);
        const QString path = "Images/é +&#1/image";
        ASSERT_TRUE(Succeeded(Await(storage.GetReference(path).PutBytes(bytes, "image/png"))));
        ASSERT_TRUE(Succeeded(Await(storage.GetReference("Text/1/txt").PutBytes("text", "text/plain"))));

        const QString bucket = "gs://" + Deployment::Get().firebase.bucket + '/';
        const auto url = Await(storage.GetReferenceFromUrl(bucket + path).GetDownloadUrl());
        ASSERT_TRUE(Succeeded(url));
        // Fetched with the address alone and no sign-in of its own, so the download URL has to
        // carry all that is needed.
        const auto file = Await(Http::Get(*url));
        ASSERT_TRUE(Succeeded(file));
        EXPECT_TRUE(file->body == bytes);
        EXPECT_EQ(file->Header("Content-Type"), "image/png");

        EXPECT_FALSE(Await(storage.GetReference("Images/missing/image").GetDownloadUrl()));
        // The path does exist in the app's own bucket. The failure shows that the bucket's name is
        // checked and not dropped.
        EXPECT_FALSE(Await(storage.GetReferenceFromUrl("gs://another/" + path).GetDownloadUrl()));
    }

    /// What one family may do, in order, and what it may not do to another family's records nor to its own.
    void Families()
    {
        // SignUp changes both the signed-in adult and `email`. The family's address is kept here,
        // put back and signed in again, so that what follows is done by the family while the
        // stranger is a second account.
        const QString familysEmail = email;
        SignUp("stranger");
        const QString stranger = Auth().CurrentUser()->userId;
        const QString strangersEmail = email.toLower();
        email = familysEmail;
        ASSERT_TRUE(Succeeded(Await(Auth().SignInWithEmailAndPassword(email, password))));
        // These records go past the rules, since some of them, such as the other family's child
        // and its score, are just what the family must not be able to write.
        author("Users/theirs", {{"type", "student"}, {"email", strangersEmail}, {"phone", "0639980002"}});
        author("Users/mine", Child());
        author("Users/mine2", Child());
        author("Classrooms/shared", {{"name", "A"}, {"students", Fields{{"theirs", "student"}}}});
        author("StudentAnswers/theirs", {{"studentId", "theirs"}, {"gameId", "g"}, {"point", 3}});
        author("StudentAnswers/theirs/Answers/a", {{"questionId", "q"}});
        author("StudentAnswers/mine", {{"studentId", "mine"}, {"gameId", "g"}});
        author("Games/g", {{"courseId", "c"}});

        const auto users = Db("Users");
        const DocumentReference classroom = Db("Classrooms").Document("shared");
        const DocumentReference theirScore = Db("StudentAnswers").Document("theirs");
        const DocumentReference myScore = Db("StudentAnswers").Document("mine");
        // As joining and leaving write: the child moved, and its id beside the members.
        const auto join = [&](const Fields& members, const QString& moved) {
            return classroom.Set({{"students", members}, {"movedStudentId", moved}}, SetOptions::MergeAll);
        };
        // The field is removed and the moved child is named in the same write, so the rules can
        // judge the two together.
        const auto leave = [&](const QString& child, const QString& moved) {
            return classroom.RemoveField({"students", child}, {{"movedStudentId", moved}});
        };
        // Takes a FieldValue and not an int, so that the table can also try a fraction and a text
        // as points.
        const auto score = [](const DocumentReference& record, const FieldValue& point) {
            return record.Set({{"point", point}}, SetOptions::MergeAll);
        };
        const auto newScore = [&](const QString& child, const FieldValue& point) {
            return Db("StudentAnswers")
                .Document()
                .Set({{"gameId", "g"}, {"studentId", child}, {"point", point}});
        };
        enum Outcome { Refused, Allowed };
        // The writes run in order and build on each other, while a refused one leaves all as it
        // was. Joining stands there twice because a write may be sent again after a lost answer.
        // The points show a limit somewhere from 100'000 up to below 1'000'000'000.
        const std::pair<std::function<Task<>()>, Outcome> writes[] = {
            {[&] { return join({{"mine", "student"}}, "mine"); }, Allowed},
            {[&] { return join({{"mine", "student"}}, "mine"); }, Allowed},
            {[&] { return classroom.RemoveField({"students", "theirs"}); }, Refused},
            {[&] {
                 // Changes the role of a child who is already a member. The number of members
                 // stays the same, so counting them would not reveal it.
                 return classroom.Set({{"students", Fields{{"theirs", "teacher"}}}}, SetOptions::MergeAll);
             },
             Refused},
            {[&] { return leave("theirs", "theirs"); }, Refused},
            {[&] { return leave("theirs", "mine"); }, Refused},
            {[&] { return join({{"theirs", "teacher"}}, "theirs"); }, Refused},
            {[&] { return join({{"mine", "teacher"}}, "mine"); }, Refused},
            {[&] { return join({{"mine2", "student"}, {"theirs", FieldValue::Delete()}}, "mine2"); },
             Refused},
            {[&] {
                 // Names no moved child. The class still holds "mine" from the joining above,
                 // which does not match "mine2", so an old value must not let a new child in.
                 return classroom.Set({{"students", Fields{{"mine2", "student"}}}}, SetOptions::MergeAll);
             },
             Refused},
            {[&] {
                 // The moved child is the family's own, but that permits a change to that child's
                 // place among the students and to nothing else in the class.
                 return classroom.Set({{"teachers", Fields{{"me", true}}}, {"movedStudentId", "mine"}},
                                      SetOptions::MergeAll);
             },
             Refused},
            {[&] { return classroom.Update({{"name", "B"}}); }, Refused},
            {[&] { return classroom.Update({{"students", "mine"}, {"movedStudentId", "mine"}}); }, Refused},
            {[&] { return leave("mine", "mine"); }, Allowed},
            {[&] { return join({{"mine", "student"}, {"mine2", "student"}}, "mine"); }, Refused},

            {[&] { return score(myScore, 100'000); }, Allowed},
            {[&] { return score(myScore, 1'000'000'000); }, Refused},
            {[&] { return score(myScore, -1); }, Refused},
            {[&] { return score(myScore, 2.5); }, Refused},
            {[&] { return score(myScore, "7"); }, Refused},
            {[&] { return newScore("mine", 1'000'000'000); }, Refused},
            {[&] { return newScore("mine", 0); }, Allowed},
            {[&] { return myScore.Delete(); }, Refused},
            {[&] { return score(theirScore, 99); }, Refused},
            {[&] { return newScore("theirs", 0); }, Refused},
            {[&] { return theirScore.Collection("Answers").Document().Set({{"questionId", "q"}}); }, Refused},
            {[&] { return theirScore.Collection("Answers").Document("a").Update({{"questionId", "r"}}); },
             Refused},

            {[&] { return users.Document("theirs").Update({{"money", 1}}); }, Refused},
            {[&] { return users.Document("theirs").Set(Child()); }, Refused},
            {[&] { return users.Document("theirs").Delete(); }, Refused},
            {[&] { return users.Document(stranger).Set({{"email", email}, {"type", "teacher"}}); }, Refused},
            {[&] { return users.Document().Set({{"type", "student"}, {"email", strangersEmail}}); }, Refused},
            {[&] { return users.Document("mine").Update({{"type", "parent"}}); }, Refused},
            {[&] { return Db("Games").Document("g").Update({{"courseId", "d"}}); }, Refused},
            {[&] { return users.Document("mine2").Delete(); }, Allowed},
            // A child given another family's address moves to it, and is that family's from then on.
            {[&] { return users.Document("mine").Update({{"email", strangersEmail}}); }, Allowed},
            {[&] { return users.Document("mine").Update({{"money", 1}}); }, Refused},
        };
        for (int index = 0; const auto& [write, outcome] : writes) {
            // Names the write by its place in the table, counted from 0, since the functions have
            // no name to print.
            SCOPED_TRACE(testing::Message() << "Write " << index++);
            // The write starts here and is awaited before the next one. A refusal has to come as a
            // 403, so a write that fails for another reason, such as a lost connection, does not
            // pass for refused.
            const auto written = Await(write());
            if (outcome == Allowed)
                EXPECT_TRUE(Succeeded(written));
            else
                EXPECT_TRUE(!written && written.error().status == 403);
        }
        // "mine" joined and left again, so the other child is the only member. The name of the
        // last child moved stays behind, and the refused changes left no trace.
        EXPECT_EQ(
            Read(classroom),
            (Fields{{"name", "A"}, {"students", Fields{{"theirs", "student"}}}, {"movedStudentId", "mine"}}));
        EXPECT_EQ(Read(theirScore)["point"], 3);
        // The last write that was allowed to this record. None of the refused points replaced it.
        EXPECT_EQ(Read(myScore)["point"], 100'000);

        // Class members are read by their ids; nobody lists another family's children or adults.
        EXPECT_EQ(Read(users.Document("theirs"))["phone"], "0639980002");
        EXPECT_THAT(Ids(users.WhereIn(FieldPath::documentId, {"theirs"})), ElementsAre("theirs"));
        EXPECT_EQ(Read(theirScore)["studentId"], "theirs");
        // An adult of another family is closed to a read by path and also to a query by id, while
        // a child's record can be read either way.
        EXPECT_FALSE(Await(users.Document(stranger).Get()));
        EXPECT_FALSE(Await(users.WhereIn(FieldPath::documentId, {stranger}).Get()));
        // Without the family's own address a query would reach into other families, so it is
        // refused as a whole and not cut down to the permitted records.
        EXPECT_FALSE(Await(users.WhereEqualTo("type", "student").Get()));
        EXPECT_FALSE(Await(users.WhereEqualTo("email", strangersEmail).Get()));
        EXPECT_FALSE(Await(theirScore.Collection("Answers").Get()));
    }

    // Leaves the new adult signed in and `email` set to the new address. The record goes under the
    // account's own id with the type "parent", which is how Accounts finds it again.
    void SignUp(const QString& name)
    {
        email = name + ".Adult@example.org";
        const auto user = Await(Auth().CreateUserWithEmailAndPassword(email, password));
        ASSERT_TRUE(Succeeded(user));
        EXPECT_TRUE(
            Succeeded(Await(Db("Users").Document(user->userId).Set({{"email", email}, {"type", "parent"}}))));
    }

    // Uses the address that `email` holds at the time of the call, so it makes a child of
    // whichever family is at work then.
    Fields Child(Fields fields = {}) const
    {
        fields.insert({{"type", "student"}, {"email", email}});
        return fields;
    }

    // A failed read is reported here and gives empty fields, so the caller's comparison goes on
    // and fails as well.
    static Fields Read(const DocumentReference& document)
    {
        const auto snapshot = Await(document.Get());
        EXPECT_TRUE(Succeeded(snapshot));
        return snapshot.value_or({}).fields;
    }

    // Keeps the order in which the query gives the documents, on which the comparisons with lists
    // rely.
    static QStringList Ids(const Query& query)
    {
        const auto found = Await(query.Get());
        EXPECT_TRUE(Succeeded(found));
        QStringList ids;
        for (const DocumentSnapshot& document : found.value_or({}))
            ids << document.id;
        return ids;
    }

    // Looked up at each call, because the emulator test replaces the clients after the fixture has
    // been set up.
    static FirebaseAuth& Auth() { return *FirebaseSetup::auth; }
    static CollectionReference Db(const QString& name) { return FirebaseSetup::db->Collection(name); }

    // The accent, the space and the ampersand would come out wrong if the password were not
    // encoded properly on its way.
    const QString password = "sûr & secret";
    QString email;
    Author author;
};

TEST_F(Protocol, WithTheLocalServices)
{
    // Here the authoring tool is a plain Put into the local cloud, which does not ask the rules.
    TestCloud cloud;
    RunCases([&](const QString& path, const Fields& fields) { cloud.Put(path, fields); });
}

TEST_F(Protocol, WithTheOfficialEmulators)
{
    Emulators emulators;
    if (emulators.MayBeSkipped())
        GTEST_SKIP() << emulators.Reason();
    ASSERT_TRUE(emulators.AreRunning()) << "The emulators did not start. " << emulators.Reason();

    // The project has to be set before the clients are made anew, so that they are created for the
    // emulators.
    Deployment::Get().firebase = emulators.Project();
    FirebaseSetup::CreateClients();
    RunCases([&](const QString& path, const Fields& fields) {
        EXPECT_TRUE(Succeeded(Await(emulators.Put(path, fields))));
    });
    // `email` is by now the address of the family of the last case, which still has its account.
    EXPECT_TRUE(Succeeded(Await(Auth().SendPasswordResetEmail(email))));
}

} // namespace
