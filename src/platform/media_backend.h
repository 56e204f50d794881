#pragma once
// What the program needs of Qt Multimedia's GStreamer backend: choosing it, and
// starting a player so that a stream the backend ends at its start still plays.

class QMediaPlayer;

namespace platform {

// Keeps Qt Multimedia on its GStreamer backend (the other one aborts where the
// machine has no sound device). Call before the first media object is made; a
// backend the user chose through QT_MEDIA_BACKEND stays.
void useGStreamerMedia();

// Plays `player`. The backend seeks with its stop at the stream's duration,
// which is 0 while it is not known yet (an MP3's, until enough of it has been
// parsed); when such a seek lands, the stream ends at once. An end at position 0
// before the position has moved is therefore played again, once: by then the
// duration is known.
void startPlaying(QMediaPlayer* player);

}  // namespace platform
