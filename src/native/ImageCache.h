// Pictures by URL: a shared two-level cache (memory, and the folder
// "ImageCache" in the caches directory, one JPEG file per URL named by the
// URL's lower-case MD5) and a shared downloader that fetches on an
// operation queue. OnlineImageView shows a placeholder at once and the
// picture when it has been fetched.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/Controls.h"
#include "platform/Image.h"
#include "platform/OperationQueue.h"
#include "platform/View.h"

namespace native {

class ImageCacheQueue {
public:
    static ImageCacheQueue& sharedCache();

    std::shared_ptr<platform::UIImage> tryToHitImageWithKey(const std::string& key);
    void cacheImage(const std::shared_ptr<platform::UIImage>& image, const std::string& key);
    std::shared_ptr<platform::UIImage> getImageFromCacheByKey(const std::string& key);
    std::shared_ptr<platform::UIImage> getImageFromDiskByKey(const std::string& key);
    void cacheImageToMemory(const std::shared_ptr<platform::UIImage>& image, const std::string& key);
    void cacheImageToDisk(const std::shared_ptr<platform::UIImage>& image, const std::string& key);
    void clearCache();
    void clearMemoryCache();
    void clearDiskCache();

    std::filesystem::path diskCachePath() const;
    std::filesystem::path DiskPathForKey(const std::string& key) const;

private:
    ImageCacheQueue() = default;
    std::recursive_mutex mutex_;
    std::map<std::string, std::shared_ptr<platform::UIImage>> memoryCache;
};

class QelnAsyncImageDownloader;

class AsyncImageDownloaderDelegate {
public:
    virtual ~AsyncImageDownloaderDelegate() = default;
    // Called on a worker thread.
    virtual void imageDownloader(QelnAsyncImageDownloader& downloader,
                                 const std::shared_ptr<platform::UIImage>& image) = 0;
};

class QelnAsyncImageDownloader {
public:
    static QelnAsyncImageDownloader& sharedImageDownloader();
    // One fetch on the queue; the delegate is kept alive until it is told.
    void startWithUrl(const std::string& url, std::shared_ptr<AsyncImageDownloaderDelegate> delegate);
    void waitUntilIdle() { asyncQueue.waitUntilAllOperationsAreFinished(); }
    // The program's exit: the fetches not started are dropped, the running
    // ones (and their writes into the disk cache) finish and the workers
    // are joined; later fetches are dropped. Nothing when the shared
    // downloader was never made.
    static void shutdownShared();

private:
    QelnAsyncImageDownloader() = default;
    void startAsync(const std::string& url, const std::shared_ptr<AsyncImageDownloaderDelegate>& delegate);
    void downloadImage(const std::string& url, const std::shared_ptr<AsyncImageDownloaderDelegate>& delegate);

    platform::OperationQueue asyncQueue;
};

// A picture view of the toolkit that shows a picture by its URL: the
// placeholder (none clears the picture) at once, the fetched picture when
// it comes (its `image`, set on the main thread).
class OnlineImageView : public platform::UIImageView, public AsyncImageDownloaderDelegate {
public:
    explicit OnlineImageView(platform::CGRect frame = {}) : platform::UIImageView(frame) {}
    void setOnlineImage(const std::string& url);
    void setOnlineImageWithPlaceholder(const std::string& url, std::shared_ptr<platform::UIImage> placeholder);
    void imageDownloader(QelnAsyncImageDownloader& downloader,
                         const std::shared_ptr<platform::UIImage>& image) override;
};

}  // namespace native
