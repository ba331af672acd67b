// The image cache and the asynchronous image download.
#include <gtest/gtest.h>

#include "NativeTestSupport.h"
#include "PlatformTestSupport.h"
#include "native/ImageCache.h"
#include "native/Md5.h"
#include "platform/Painter.h"

using namespace native;

namespace {

// Sixteen pixels of four bytes, each byte 200, encoded as JPEG. The encoding loses detail, so
// drawn colours are later compared with a tolerance and not exactly.
std::string Jpeg() {
    std::vector<uint8_t> px(4 * 4 * 4, 200);
    return platform::UIImageJPEGRepresentation(*platform::UIImage::FromPixels(4, 4, px), 1.0);
}

// The order of the members matters. The server's handler reads jpeg, so the server is declared
// last: it starts after the string is filled and ends before the string goes. The sandbox is in
// place before the constructor's body touches the cache.
struct Fixture {
    Fixture()
        : server([this](const platform::test::Request& r) {
              platform::test::Reply reply;
              // Any path but /not-a-picture gets the JPEG, also one with a query. The 200 ms for
              // /slow.jpg leave time to act while a request is still open.
              reply.body = r.target == "/not-a-picture" ? "hello" : jpeg;
              reply.delayMs = r.target == "/slow.jpg" ? 200 : 0;
              return reply;
          }) {
        // The cache is shared by the whole process. A picture left by an earlier test would answer
        // without a request and spoil the counts below.
        auto& cache = ImageCacheQueue::sharedCache();
        cache.clearCache();
    }
    std::string jpeg = Jpeg();
    native::test::NativeSandbox sandbox;
    platform::test::Server server;
};

// Fits only a view that starts without a picture. With a placeholder the image is non-null from
// the start, so those tests compare with the placeholder instead.
bool WaitForImage(const std::shared_ptr<OnlineImageView>& v) {
    return native::test::Pump([&] { return v->image != nullptr; }, 10);
}

}  // namespace

TEST(ImageCache, AFetchedPictureIsShownAndCachedInMemoryAndOnDiskByItsUrlsMd5) {
    Fixture f;
    auto view = std::make_shared<OnlineImageView>();
    // The whole address with its query is the key, so ?v=1 and ?v=2 would be two entries. Hashing
    // also keeps characters such as / and ? out of the file name.
    std::string url = f.server.url("/a.jpg?v=1");
    view->setOnlineImage(url);
    ASSERT_TRUE(WaitForImage(view));
    EXPECT_EQ(view->image->width(), 4);
    // A picture in the view does not prove that the file has been written, so the test waits for
    // the downloader before it looks at the disk.
    QelnAsyncImageDownloader::sharedImageDownloader().waitUntilIdle();
    auto& cache = ImageCacheQueue::sharedCache();
    auto file = cache.diskCachePath() / NSStringMD5::MD5(url);
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(file.parent_path().filename(), "ImageCache");

    // Memory answers next; after clearing memory the disk copy refills it.
    auto again = std::make_shared<OnlineImageView>();
    again->setOnlineImage(url);
    ASSERT_TRUE(WaitForImage(again));
    cache.clearMemoryCache();
    // Null although the file still exists: this lookup reads memory only.
    EXPECT_EQ(cache.getImageFromCacheByKey(url), nullptr);
    auto third = std::make_shared<OnlineImageView>();
    third->setOnlineImage(url);
    ASSERT_TRUE(WaitForImage(third));
    EXPECT_NE(cache.getImageFromCacheByKey(url), nullptr);
    // Three views and one request: the second and third pictures came from the cache.
    EXPECT_EQ(f.server.requests(), 1);
}

TEST(ImageCache, APlaceholderStaysWhenTheContentIsNoPictureAndNothingIsCached) {
    Fixture f;
    auto placeholder = platform::UIImage::FromPixels(1, 1, {1, 2, 3, 4});
    auto view = std::make_shared<OnlineImageView>();
    std::string url = f.server.url("/not-a-picture");
    view->setOnlineImageWithPlaceholder(url, placeholder);
    EXPECT_EQ(view->image, placeholder);
    QelnAsyncImageDownloader::sharedImageDownloader().waitUntilIdle();
    // The downloader being idle does not mean the main thread has handled its results. This short
    // run gives a wrong replacement of the placeholder the chance to show.
    platform::MainThread::RunFor(0.05);
    EXPECT_EQ(view->image, placeholder);
    EXPECT_EQ(ImageCacheQueue::sharedCache().tryToHitImageWithKey(url), nullptr);
    view->setOnlineImageWithPlaceholder(url, placeholder);  // asked again: fetched again
    QelnAsyncImageDownloader::sharedImageDownloader().waitUntilIdle();
    // A failed picture is not remembered, so asking again costs a second request.
    EXPECT_EQ(f.server.requests(), 2);
}

TEST(ImageCache, TwoViewsAskingAtOnceFetchTwiceAndBothGetThePicture) {
    Fixture f;
    std::string url = f.server.url("/slow.jpg");
    auto a = std::make_shared<OnlineImageView>();
    auto b = std::make_shared<OnlineImageView>();
    // Both views ask before the slow reply can arrive, so neither finds a cached picture. Requests
    // for one address are not merged, but both results go to the same file name.
    a->setOnlineImage(url);
    b->setOnlineImage(url);
    ASSERT_TRUE(WaitForImage(a));
    ASSERT_TRUE(WaitForImage(b));
    QelnAsyncImageDownloader::sharedImageDownloader().waitUntilIdle();
    EXPECT_EQ(f.server.requests(), 2);
    int files = 0;
    // Counts regular files of any name, so a temporary file left behind by one of the two
    // downloads would also fail the check.
    for (auto& e : std::filesystem::directory_iterator(ImageCacheQueue::sharedCache().diskCachePath()))
        files += e.is_regular_file();
    EXPECT_EQ(files, 1);
}

TEST(ImageCache, ClearingTheDiskLeavesAnEmptyFolderAndMemoryStillAnswers) {
    Fixture f;
    auto& cache = ImageCacheQueue::sharedCache();
    auto image = platform::UIImage::FromPixels(2, 2, std::vector<uint8_t>(16, 9));
    // The key may be any text, not only an address, and the file exists as soon as the call
    // returns.
    cache.cacheImage(image, "key");
    EXPECT_TRUE(std::filesystem::exists(cache.DiskPathForKey("key")));
    cache.clearDiskCache();
    EXPECT_TRUE(std::filesystem::is_directory(cache.diskCachePath()));
    EXPECT_TRUE(std::filesystem::is_empty(cache.diskCachePath()));
    // The same object comes back, not a copy decoded from a file.
    EXPECT_EQ(cache.tryToHitImageWithKey("key"), image);
    cache.clearCache();
    EXPECT_EQ(cache.tryToHitImageWithKey("key"), nullptr);
}

TEST(ImageCache, TheViewDrawsThePlaceholderAtOnceAndThenTheFetchedPicture) {
    Fixture f;
    // The placeholder red, the served picture a light grey.
    auto placeholder = platform::UIImage::FromPixels(1, 1, {255, 0, 0, 255});
    auto view = std::make_shared<OnlineImageView>(platform::CGRect{0, 0, 8, 8});
    // Paints the view afresh on each call and reads row 4, column 4 of the 8 x 8 picture, which is
    // index 4 * 8 + 4 = 36.
    auto centre = [&] {
        platform::Painter painter(8, 8, 1);
        painter.PaintTree(*view);
        return painter.pixels()[4 * 8 + 4];
    };
    // The server's delay makes it possible to paint the placeholder before the picture arrives.
    view->setOnlineImageWithPlaceholder(f.server.url("/slow.jpg"), placeholder);
    platform::Rgba8 shown = centre();
    EXPECT_EQ(shown.r, 255);
    EXPECT_EQ(shown.g, 0);
    ASSERT_TRUE(native::test::Pump([&] { return view->image != placeholder; }));
    shown = centre();
    EXPECT_NEAR(shown.r, 200, 8);
    EXPECT_NEAR(shown.g, 200, 8);
}
