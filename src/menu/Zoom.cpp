/*
 * Blends the camera's position and size from a captured start to a target. ZoomStart captures both
 * ends and arms the move, and Update advances one shared progress from 0 to 1. The last step
 * clears the state before the subscribers run.
 */
#include "menu/Zoom.h"

#include "menu/Parallax.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

namespace tiko {

void Zoom::ZoomStart(rt::Vec3 destino, float cameraSize) {
    _camera = gameObject().GetComponent<rt::Camera>();
    _startPosition = transform().position();
    _startSize = _camera ? _camera->orthographicSize : cameraSize;
    _targetPosition = {destino.x, destino.y, -10};
    _targetSize = cameraSize;
    _progress = 0;
    _zooming = true;
}

void Zoom::Update() {
    if (!_zooming) return;
    // With ZoomTime 2, a frame of 0.02 s adds 0.01; a ZoomTime of zero or less finishes in one
    // Update.
    _progress = rt::MoveTowards(_progress, 1.f, ZoomTime > 0 ? time().deltaTime() / ZoomTime : 1.f);
    // Moves end once they pass 0.99, landing exactly on the target.
    if (_progress >= 0.99f) _progress = 1.f;
    const rt::Vec3 before = transform().position();
    transform().SetPosition(rt::Vec3::Lerp(_startPosition, _targetPosition, _progress));
    if (_camera) _camera->orthographicSize = rt::Lerp(_startSize, _targetSize, _progress);
    // The layers receive this frame's displacement, not the distance from the start.
    if (Parallax* parallax = gameObject().GetComponent<Parallax>())
        parallax->MoveLayers(transform().position() - before);
    if (_progress < 1.f) return;
    // Reset before the calls, so a zoom started by a handler is not wiped out.
    _progress = 0;
    _zooming = false;
    // A copy: a subscriber may subscribe again from its handler.
    const auto subscribers = ZoomEndEvent;
    for (const auto& s : subscribers)
        if (s) s();
}

}  // namespace tiko
