#pragma once

#include <QQuickImageResponse>
#include <QQuickTextureFactory>
#include <QSignalSpy>
#include <QSize>
#include <memory>

// An image response as the QML image reader holds it: owned, with its `finished` counted.
struct HeldResponse {
    explicit HeldResponse(QQuickImageResponse* held)
        : response(held),
          finished(std::make_unique<QSignalSpy>(held, &QQuickImageResponse::finished)) {}

    // The size of the picture it ended with; invalid while it has none.
    QSize pictureSize() const {
        std::unique_ptr<QQuickTextureFactory> factory(response->textureFactory());
        return factory ? factory->textureSize() : QSize();
    }

    std::unique_ptr<QQuickImageResponse> response;
    std::unique_ptr<QSignalSpy> finished;
};
