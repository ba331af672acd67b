/*
 * Serves pictures by URL from memory, then from disk, then from the network. A view queues a fetch
 * on the shared downloader; the worker asks the cache first, downloads only on a miss, tells the
 * delegate, and stores a downloaded picture in both cache levels. The view's callback then hands
 * the picture to the main thread. One recursive mutex guards the memory map and the disk reads and
 * writes, and is not held during a download. Both singletons are made on first use and never
 * destroyed, so workers can still reach them while the program exits.
 */
#include "native/ImageCache.h"

#include <mutex>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "native/Md5.h"
#include "platform/Http.h"
#include "platform/MainThread.h"
#include "platform/Paths.h"

namespace native {

// ---------------------------------------------------------------- cache

ImageCacheQueue& ImageCacheQueue::sharedCache() {
    static std::mutex creation;
    std::lock_guard<std::mutex> lock(creation);
    static auto* cache = new ImageCacheQueue();
    return *cache;
}

// Creates the folder on each call, so it comes back before the next read or write if the caches
// directory was emptied meanwhile. A failure lands in ec and is ignored; the path is returned
// either way.
std::filesystem::path ImageCacheQueue::diskCachePath() const {
    auto p = platform::Paths::Caches() / "ImageCache";
    std::error_code ec;
    std::filesystem::create_directories(p, ec);
    return p;
}

// Hashing turns a URL of any length, slashes included, into a plain file name of 32 digits. With
// another digest here, the files already on disk would no longer be found.
std::filesystem::path ImageCacheQueue::DiskPathForKey(const std::string& key) const {
    return diskCachePath() / NSStringMD5::MD5(key);
}

// Both getters take the lock again, which works only because mutex_ is recursive. A disk hit is
// also put into memory, so the next lookup of the key ends at the first getter.
std::shared_ptr<platform::UIImage> ImageCacheQueue::tryToHitImageWithKey(const std::string& key) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (auto image = getImageFromCacheByKey(key)) return image;
    return getImageFromDiskByKey(key);
}

void ImageCacheQueue::cacheImage(const std::shared_ptr<platform::UIImage>& image, const std::string& key) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    cacheImageToMemory(image, key);
    cacheImageToDisk(image, key);
}

std::shared_ptr<platform::UIImage> ImageCacheQueue::getImageFromCacheByKey(const std::string& key) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    auto it = memoryCache.find(key);
    return it == memoryCache.end() ? nullptr : it->second;
}

std::shared_ptr<platform::UIImage> ImageCacheQueue::getImageFromDiskByKey(const std::string& key) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    auto path = DiskPathForKey(key);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return nullptr;
    auto image = platform::UIImage::imageWithContentsOfFile(path);
    if (!image) return nullptr;
    cacheImageToMemory(image, key);
    return image;
}

void ImageCacheQueue::cacheImageToMemory(const std::shared_ptr<platform::UIImage>& image, const std::string& key) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    // A null picture is stored as a null entry, which getImageFromCacheByKey reports just like a
    // missing key.
    memoryCache[key] = image;
}

void ImageCacheQueue::cacheImageToDisk(const std::shared_ptr<platform::UIImage>& image, const std::string& key) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    // This test has to come before the encoding, which dereferences the picture.
    if (!image) return;
    std::string jpeg = platform::UIImageJPEGRepresentation(*image, 1.0);
    if (jpeg.size() <= 1) return;
    auto path = DiskPathForKey(key);
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) return;  // never replaced
    // Written whole or not at all: a cut-short file would never be replaced.
    engine::AtomicWriteFile(path, jpeg);
}

void ImageCacheQueue::clearCache() {
    clearMemoryCache();
    clearDiskCache();
}

void ImageCacheQueue::clearMemoryCache() {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    memoryCache.clear();
}

void ImageCacheQueue::clearDiskCache() {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    std::error_code ec;
    std::filesystem::remove_all(platform::Paths::Caches() / "ImageCache", ec);
    // Called for its side effect: it makes the folder again, now empty.
    diskCachePath();
}

// ---------------------------------------------------------------- downloader

namespace {

std::mutex downloaderCreation;
QelnAsyncImageDownloader* sharedDownloader = nullptr;

}  // namespace

QelnAsyncImageDownloader& QelnAsyncImageDownloader::sharedImageDownloader() {
    std::lock_guard<std::mutex> lock(downloaderCreation);
    // Lives to the end of the program; shutdownShared stops its workers.
    if (!sharedDownloader) sharedDownloader = new QelnAsyncImageDownloader();
    return *sharedDownloader;
}

void QelnAsyncImageDownloader::shutdownShared() {
    QelnAsyncImageDownloader* d = nullptr;
    {
        // The lock covers only the read of the pointer. Shutdown waits for running fetches, and
        // holding the lock that long would stall callers of sharedImageDownloader.
        std::lock_guard<std::mutex> lock(downloaderCreation);
        d = sharedDownloader;
    }
    if (!d) return;
    if (int dropped = d->asyncQueue.Shutdown(); dropped > 0)
        engine::Debug::Log("picture downloader: " + std::to_string(dropped) + " fetches dropped at exit");
}

void QelnAsyncImageDownloader::startWithUrl(const std::string& url,
                                            std::shared_ptr<AsyncImageDownloaderDelegate> delegate) {
    // The closure holds its own copies of the URL and the delegate pointer, so both outlast the
    // caller. A plain this is enough because the shared downloader is never deleted.
    asyncQueue.addOperation([this, url, delegate] { startAsync(url, delegate); });
}

void QelnAsyncImageDownloader::startAsync(const std::string& url,
                                          const std::shared_ptr<AsyncImageDownloaderDelegate>& delegate) {
    if (auto image = ImageCacheQueue::sharedCache().tryToHitImageWithKey(url)) {
        if (delegate) delegate->imageDownloader(*this, image);
        return;
    }
    downloadImage(url, delegate);
}

void QelnAsyncImageDownloader::downloadImage(const std::string& url,
                                             const std::shared_ptr<AsyncImageDownloaderDelegate>& delegate) {
    auto reply = platform::HttpClient::SendSynchronous(platform::HttpRequest::Get(url));
    // A failed request or a status outside 200 to 299 ends quietly, as does a body that is no
    // picture: the delegate is not told, the view keeps its placeholder, and nothing is cached, so
    // a later request for the URL tries again.
    if (reply.failed() || reply.status < 200 || reply.status > 299) return;
    auto image = platform::UIImage::imageWithData(reply.body);
    if (!image) return;
    // The delegate is told before the picture is encoded and written, so showing it does not wait
    // for the disk. The caching still belongs to the same operation, and waitUntilIdle therefore
    // covers it.
    if (delegate) delegate->imageDownloader(*this, image);
    ImageCacheQueue::sharedCache().cacheImage(image, url);
}

// ---------------------------------------------------------------- view

void OnlineImageView::setOnlineImage(const std::string& url) { setOnlineImageWithPlaceholder(url, nullptr); }

void OnlineImageView::setOnlineImageWithPlaceholder(const std::string& url,
                                                    std::shared_ptr<platform::UIImage> placeholder) {
    image = std::move(placeholder);
    SetNeedsDisplay();
    // The view must already be owned by a shared_ptr, so this cannot be called from a constructor.
    // The queued fetch then shares ownership of the view until it ends.
    auto self = std::static_pointer_cast<OnlineImageView>(shared_from_this());
    QelnAsyncImageDownloader::sharedImageDownloader().startWithUrl(url, self);
}

void OnlineImageView::imageDownloader(QelnAsyncImageDownloader&, const std::shared_ptr<platform::UIImage>& fetched) {
    // Runs on a worker, so the picture is only assigned in the block posted to the main thread.
    // The block holds a weak pointer: if the view is gone by then, it does nothing.
    std::weak_ptr<platform::UIView> weak = weak_from_this();
    platform::MainThread::Post([weak, fetched] {
        if (auto self = std::static_pointer_cast<OnlineImageView>(weak.lock())) {
            self->image = fetched;
            platform::UIView::SetNeedsDisplay();
        }
    });
}

}  // namespace native
