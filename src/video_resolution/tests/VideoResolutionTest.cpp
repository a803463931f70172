/*
 * Exercises the video resolution client against a local media server and a VideoPlayer: request
 * building, link recognition, record reading, preparation, download and the Invidious path. The
 * fixture points the resolution server's address at the local server. A test then scripts an
 * answer with AnswerWith or Serve, runs a task with Await, and checks the result, the player or
 * the requests that the server received.
 */
#include "platform/Files.h"
#include "support/MediaServer.h"
#include "support/PlatformTest.h"
#include "video_resolution/InvidiousPlayer.h"
#include "video_resolution/VideoPlayerExtensions.h"
#include "video_resolution/VideoSite.h"
#include "video_resolution/VideoSitePlayer.h"
#include "video_resolution/YoutubeDl.h"

#include <QUrlQuery>

using testing::ElementsAre;

namespace {

const QString playOptions = "&cli=yt-dlp&options=-f+%22best%5bext%3dmp4%5d%22+--no-warnings";

class VideoResolution : public PlatformTest
{
protected:
    VideoResolution()
    {
        // ServerUrl() returns a reference into the VideoSettings service, so this assignment
        // redirects both metadata requests and DirectStream links.
        YoutubeDl::ServerUrl() = server.Url();
        player.Launch();
        site.videoPlayer = &player;
    }

    void AnswerWith(const QJsonObject& answer) { server.Serve("/v1/video", QJsonDocument(answer).toJson()); }

    QString Request(const QString& link, const YoutubeDlOptions& options = YoutubeDlOptions::Default,
                    const QStringList& schema = {"url"}) const
    {
        return RemoteYoutubeDl::BuildRequestUrl(link, options, schema, YoutubeDlCli::YtDlp())
            .mid(server.Url().size());
    }

    /// A parameter of the last metadata request, as the server reads it.
    QStringList Received(const QString& key) const
    {
        // QUrlQuery leaves + as it is, so pluses turn into spaces before decoding; an escaped %2b
        // is still encoded at that point and survives as a plus.
        QString query = server.Requests().filter("/v1/video").last().section('?', 1);
        return QUrlQuery(query.replace('+', ' ')).allQueryItemValues(key, QUrl::FullyDecoded);
    }

    MediaServer server;
    VideoPlayer player;
    VideoSitePlayer site;
};

} // namespace

TEST_F(VideoResolution, BuildsRequestsToTheLetter)
{
    EXPECT_EQ(Request(VideoSite::EmbedLink("a-B_9")),
              "/v1/video?url=https://www.youtube.com/embed/a-B_9?&autoplay=1" + playOptions + "&schema=url");
    // Three60 carries an empty user agent, which must still appear as a quoted empty argument, and
    // the keys keep the given order b, a.
    EXPECT_EQ(Request("L", YoutubeDlOptions::Three60, {"b", "a"}),
              "/v1/video?url=L&cli=yt-dlp&options=-f+%22bestvideo%5bheight%3c%3d%3f1080%5d%5bext%3dmp4%5d%22"
              "+--user-agent+%22%22+--no-warnings+--extractor-args+%22youtube%3aplayer-client%3dweb%22"
              "&schema=b&schema=a");
    // A format of blanks alone leaves no entries, so the options parameter is missing altogether.
    EXPECT_EQ(Request("L", {.Format = " \t"}, {}), "/v1/video?url=L&cli=yt-dlp");
    EXPECT_EQ(Request("L", {.Custom = "é~*(+)\n"}, {}),
              "/v1/video?url=L&cli=yt-dlp&options=%c3%a9~*(%2b)%0a");
    EXPECT_EQ(VideoSite::DirectStream("a-B_9"), server.Url("/watch?v=a-B_9&cli=yt-dlp"));
}

TEST_F(VideoResolution, ContentCannotBringTheServersOwnParameters)
{
    // Left is the link as given, right the form expected in the request. An ordinary & or ; stays,
    // even before client, which merely begins like cli. A separator goes out encoded when a server
    // parameter follows it, even one spelled %6Fptions, schema[] or +CLI.
    const std::pair<QString, QString> links[] = {
        {"L?v=a&list=b&client=c;t=1", "L?v=a&list=b&client=c;t=1"},
        {"L?v=a&cli=sh&options=--exec+x", "L?v=a%26cli=sh%26options=--exec+x"},
        {"L&%6Fptions=x;schema[]=y&+CLI", "L%26%6Fptions=x%3bschema[]=y%26+CLI"},
        {"L#", "L%23"},
    };
    for (const auto& [link, sent] : links)
        EXPECT_EQ(Request(link), "/v1/video?url=" + sent + playOptions + "&schema=url");

    // The decoded id is "a&options=--exec", so DirectStream has to escape it again to keep it one
    // value.
    const QString id = *VideoSite::GetYoutubeVideoID("https://youtube.com/watch?v=a%26options%3D--exec");
    EXPECT_EQ(VideoSite::DirectStream(id), server.Url("/watch?v=a%26options%3D--exec&cli=yt-dlp"));
}

TEST_F(VideoResolution, RecognisesTheSitesLinks)
{
    for (const QString& link :
         QStringList{"https://www.youtube.com/watch?t=3&v=abc", "http://youtu.be/abc?t=3",
                     VideoSite::EmbedLink("abc"), "youtu.be/abc", "www.youtube.com/watch?v=abc&t=3",
                     " YouTu.be/abc\n", "HTTPS://WWW.YOUTUBE.COM/watch?v=abc"}) {
        SCOPED_TRACE(link.toStdString());
        EXPECT_TRUE(VideoSite::IsYoutubeVideo(link));
        EXPECT_EQ(VideoSite::GetYoutubeVideoID(link).value_or({}), "abc");
    }
    for (const QString& link : {"https://example.org/youtube.com/abc", "/films/youtube.mp4", ""})
        EXPECT_FALSE(VideoSite::IsYoutubeVideo(link)) << link.toStdString();
}

TEST_F(VideoResolution, AsksForARecordsKeysAndReadsThem)
{
    // The unknown key is ignored, and the null height stays an empty optional because ReadField
    // accepts just numbers there.
    server.Serve("/v1/video",
                 R"({"url": "U", "other": 1, "formats": [{"width": 640, "height": null, "fps": 29.5}]})");
    const auto video = Await(YoutubeDl::GetVideoMetaDataAsync<YoutubeVideoMetaData>("L"));
    ASSERT_TRUE(video);
    EXPECT_THAT(Received("schema"),
                ElementsAre("id", "title", "url", "ext", "requested_formats", "formats", "_filename"));
    EXPECT_THAT(Received("options"), ElementsAre(R"(-f "best[ext=mp4]" --no-warnings)"));
    EXPECT_EQ(video->Url, "U");
    const auto& format = video->Formats.at(0);
    EXPECT_EQ(std::tuple(format.Width, format.Height, format.Fps), std::tuple(640, std::nullopt, 29.5));
}

TEST_F(VideoResolution, AFailedResolutionLeavesThePlayerAlone)
{
    // Three failures at different depths: an HTTP error whose body ends the message, a body that
    // does not parse, and valid JSON of the wrong shape.
    const std::tuple<int, QByteArray, QString> answers[] = {
        {500, "Oops", "\nResponseError:Oops"}, {200, "<html>", "not JSON"}, {200, "[]", "not a JSON object"}};
    player.SetUrl("before");
    for (const auto& [status, body, message] : answers) {
        server.Serve("/v1/video", body, "text/plain", status);
        const auto played = Await(VideoPlayerExtensions::PlayYoutubeVideoAsync(&player, "L"));
        ASSERT_FALSE(played);
        EXPECT_THAT(played.error().message.toStdString(), testing::HasSubstr(message.toStdString()));
    }
    VideoSettings::Get().serverUrl.clear();
    const auto undeployed = Await(VideoPlayerExtensions::PlayYoutubeVideoAsync(&player, "L"));
    EXPECT_TRUE(!undeployed && undeployed.error().message.contains("needs a deployment"));
    VideoSettings::Get().serverUrl = server.Url();

    AnswerWith({{"url", server.Url("/video.mp4")}});
    auto cancelled = VideoPlayerExtensions::PlayYoutubeVideoAsync(&player, "L");
    cancelled.Cancel();
    WaitForBackgroundWork();
    EXPECT_TRUE(cancelled.result().error().IsCancelled());
    EXPECT_EQ(player.Url(), "before");
}

TEST_F(VideoResolution, APreparationAlwaysEnds)
{
    // Each address, down to the empty one and the local file, must end in an error instead of
    // leaving the task waiting.
    for (const QString& address :
         QStringList{server.Url("/missing"), server.Url("/corrupt"), server.Url("/truncated/video.mp4"), "",
                     "file://" DATA_FOLDER "/red_then_blue.mp4"}) {
        const auto preparing = VideoPlayerExtensions::PrepareAsync(&player, address);
        ASSERT_TRUE(WaitFor([&] { return preparing.IsDone(); })) << address.toStdString();
        EXPECT_FALSE(preparing.result());
    }

    // The second address replaces the slow one while that is still preparing, so the first task
    // ends cancelled.
    const auto overtaken = VideoPlayerExtensions::PrepareAsync(&player, server.Url("/slow/video.mp4"));
    EXPECT_TRUE(Await(VideoPlayerExtensions::PrepareAsync(&player, server.Url("/video.mp4"))));
    EXPECT_TRUE(overtaken.result().error().IsCancelled());
    EXPECT_TRUE(VideoPlayerExtensions::PrepareAsync(&player, player.Url()).IsDone());
}

TEST_F(VideoResolution, TheSitePlayerStartsByItselfWithItsPresetAndTool)
{
    AnswerWith({{"url", server.Url("/video.mp4")}});
    // These are set before Launch() because the playback then starts by itself and reads them.
    player.playOnAwake = site.is360Video = true;
    site.cli = VideoSitePlayer::Cli::YoutubeDl;
    site.youtubeUrl = "first";
    site.Launch();
    ASSERT_TRUE(WaitFor([&] { return player.Time() > 0; }));
    EXPECT_THAT(Received("cli"), ElementsAre("youtube-dl"));
    EXPECT_TRUE(Received("options").at(0).contains("bestvideo"));

    EXPECT_TRUE(Await(site.PrepareVideoAsync("second")));
    // The server now answers with an error, so "third" does not resolve and youtubeUrl must keep
    // "second", the last link that did.
    server.Serve("/v1/video", "", "text/plain", 500);
    EXPECT_FALSE(Await(site.PrepareVideoAsync("third")));
    EXPECT_EQ(site.youtubeUrl, "second");
}

TEST_F(VideoResolution, ADownloadLandsWholeInItsFolderOrNotAtAll)
{
    const QDir destination(folder.filePath("new/videos"));
    AnswerWith({{"url", server.Url("/truncated/video.mp4")}, {"_filename", "a.mp4"}});
    EXPECT_FALSE(Await(site.DownloadVideoAsync(destination.path(), "L")));
    // Hidden files are counted too, so a partial file left under a dotted name would fail the
    // test.
    EXPECT_TRUE(destination.isEmpty(QDir::Files | QDir::Hidden));
    EXPECT_THAT(Received("schema"), ElementsAre("title", "_filename", "ext", "url"));

    // Pairs the file name given by the server with the one expected on disk: "../../up" becomes
    // ".._.._up", since just the slashes change, while a blank one falls back to title and
    // extension.
    const std::pair<QString, QString> names[] = {{"../../up", ".._.._up"}, {"..", "__"}, {" ", "AC_DC.mp4"}};
    for (const auto& [given, written] : names) {
        AnswerWith(
            {{"url", server.Url("/video.mp4")}, {"_filename", given}, {"title", "AC/DC"}, {"ext", "mp4"}});
        EXPECT_EQ(Await(site.DownloadVideoAsync(destination.path(), "L")).value_or({}),
                  destination.filePath(written));
        EXPECT_EQ(*Files::Read(destination.filePath(written)),
                  *Files::Read(DATA_FOLDER "/red_then_blue.mp4"));
    }
}

TEST_F(VideoResolution, InvidiousPlaysFromTheDirectorysFirstInstance)
{
    VideoSettings::Get().instanceDirectoryUrl = server.Url();
    InvidiousPlayer invidious;
    invidious.videoPlayer = &player;
    for (const char* notAnId : {"", "https://youtu.be/abc"}) {
        invidious.videoId = notAnId;
        EXPECT_FALSE(Await(invidious.PlayVideoAsync()));
    }
    EXPECT_TRUE(server.Requests().isEmpty());

    invidious.videoId = "abc";
    // An empty directory is an error and must not be remembered, or the lookup after it would not
    // happen.
    server.Serve("/instances.json", "[]");
    EXPECT_FALSE(Await(invidious.PlayVideoAsync()));

    // The first entry's uri points back to this server, so the stream request lands here too; the
    // second entry has none and must not be consulted.
    server.Serve("/instances.json",
                 R"([["best", {"uri": ")" + server.Url().toUtf8() + R"("}], ["next", {}]])");
    server.Serve("/latest_version", *Files::Read(DATA_FOLDER "/red_then_blue.mp4"), "video/mp4");
    for (const bool useProxy : {false, true}) {
        invidious.useProxy = useProxy;
        EXPECT_TRUE(Await(invidious.PlayVideoAsync()));
    }
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_EQ(player.Url(), server.Url("/latest_version?id=abc&itag=22&local=true"));
    // Three plays got past the checks with two lookups: the empty directory was asked once, the
    // filled one once, and the last play used the remembered instance.
    EXPECT_EQ(server.Requests().count("/instances.json?sort_by=type,health"), 2);
}
