// The page side of the game's web platform: the canvas, keys and controllers, sound through
// WebAudio, the glyphs of the game font, pictures decoded by the browser, and the saves in
// IndexedDB. The wasm side (src/platform/web/*.cpp) calls into HB3; nothing here runs game
// logic. Included in the generated script with --pre-js, so Module, FS and IDBFS are in scope.

var HB3 = {
  canvas: null,
  ctx: null,
  keys: Object.create(null),  // KeyboardEvent.code -> held
  screenshotPresses: 0,
  gestured: false,
  audio: null,          // AudioContext, made on the first sound
  sounds: [],           // handle -> {buffer, voices[], volume, music, pendingLoop}
  music: 0,             // handle of the music last started
  glyphCanvas: null,
  glyphCtx: null,
  fontReady: false,
  saveDir: '/game/save',

  // Keyboard: the desktop game's keys, by physical position.
  keyBits: {
    ArrowDown: 0x1, ArrowLeft: 0x2, ArrowRight: 0x4, ArrowUp: 0x8,
    KeyZ: 0x10, KeyX: 0x20, KeyC: 0x40, KeyA: 0x80, KeyS: 0x100, KeyD: 0x200,
    KeyQ: 0x400, KeyW: 0x800, Space: 0x1000, Enter: 0x2000,
  },
  // Controllers in the standard layout: A B X Y LB RB Back Start LS RS are buttons 0..9 as on
  // the desktop; the d-pad and the left stick are the directions.
  padButtons: [[0, 0x10], [1, 0x20], [2, 0x40], [3, 0x80], [4, 0x100], [5, 0x200], [8, 0x400],
               [9, 0x800], [10, 0x1000], [11, 0x2000], [12, 0x8], [13, 0x1], [14, 0x2], [15, 0x4]],
  stickDeadZone: 16000 / 32767,

  init: function() {
    HB3.canvas = document.getElementById('screen');
    HB3.ctx = HB3.canvas.getContext('2d', {alpha: false});
    var stop = {ArrowDown: 1, ArrowLeft: 1, ArrowRight: 1, ArrowUp: 1, Space: 1, Enter: 1, F12: 1, Tab: 1};
    window.addEventListener('keydown', function(e) {
      HB3.gesture();
      if (stop[e.code] || HB3.keyBits[e.code]) e.preventDefault();
      if (e.code === 'F12') {
        if (!e.repeat) HB3.screenshotPresses++;
        return;
      }
      if ((e.code === 'Enter' || e.code === 'NumpadEnter') && e.altKey) {
        if (!e.repeat) HB3.toggleFullScreen();
        return;
      }
      HB3.keys[e.code] = true;
    });
    window.addEventListener('keyup', function(e) {
      HB3.keys[e.code] = false;
      if (HB3.keyBits[e.code]) e.preventDefault();
    });
    window.addEventListener('blur', function() { HB3.keys = Object.create(null); });
    window.addEventListener('mousedown', HB3.gesture);
    window.addEventListener('touchstart', HB3.gesture);
    var full = document.getElementById('fullscreen');
    if (full) full.addEventListener('click', function() { HB3.toggleFullScreen(); });
    HB3.canvas.focus();
  },

  toggleFullScreen: function() {
    var box = document.getElementById('game') || HB3.canvas;
    if (document.fullscreenElement) document.exitFullscreen();
    else if (box.requestFullscreen) box.requestFullscreen().catch(function() {});
  },

  // Browsers let a page sound only after the player pressed or clicked something.
  gesture: function() {
    if (HB3.gestured) return;
    HB3.gestured = true;
    var hint = document.getElementById('sound-hint');
    if (hint) hint.style.display = 'none';
    if (HB3.audio) HB3.audio.resume();
  },

  // The back buffer, already in the canvas's byte order (window.cpp), goes to the canvas
  // straight from the game's memory.
  present: function(ptr) {
    var bytes = new Uint8ClampedArray(HEAPU8.buffer, ptr, 640 * 480 * 4);
    HB3.ctx.putImageData(new ImageData(bytes, 640, 480), 0, 0);
    HB3.frames++;
  },
  frames: 0,

  padBits: function() {
    var bits = 0;
    for (var code in HB3.keys) if (HB3.keys[code] && HB3.keyBits[code]) bits |= HB3.keyBits[code];
    if (HB3.keys.AltLeft || HB3.keys.AltRight) bits &= ~0x2000;  // Alt+Enter is the screen mode
    var pads = navigator.getGamepads ? navigator.getGamepads() : [];
    for (var p = 0; p < pads.length; p++) {
      var pad = pads[p];
      if (!pad || !pad.connected) continue;
      for (var k = 0; k < HB3.padButtons.length; k++) {
        var b = pad.buttons[HB3.padButtons[k][0]];
        if (b && b.pressed) bits |= HB3.padButtons[k][1];
      }
      var lx = pad.axes[0] || 0, ly = pad.axes[1] || 0;
      if (lx < -HB3.stickDeadZone) bits |= 0x2;
      if (lx > HB3.stickDeadZone) bits |= 0x4;
      if (ly < -HB3.stickDeadZone) bits |= 0x8;
      if (ly > HB3.stickDeadZone) bits |= 0x1;
      break;  // the first controller is pad 1
    }
    return bits;
  },

  // ---- Pictures: decoded by the browser when the game loads them --------------------

  pictureCanvas: null,
  pictureCtx: null,
  decoded: null,        // ImageData of the picture decoded last
  // Decodes a BMP or PNG file of the game's file system (off the page's thread where the
  // browser can); resolves to [width, height], or null when it is missing or unreadable.
  decodePicture: function(path) {
    HB3.decoded = null;
    var bytes;
    try {
      bytes = FS.readFile(path);
    } catch (e) {
      return Promise.resolve(null);
    }
    var type = /\.bmp$/i.test(path) ? 'image/bmp' : 'image/png';
    return createImageBitmap(new Blob([bytes], {type: type})).then(function(bitmap) {
      if (!HB3.pictureCanvas) {
        HB3.pictureCanvas = document.createElement('canvas');
        HB3.pictureCtx = HB3.pictureCanvas.getContext('2d', {willReadFrequently: true});
      }
      var c = HB3.pictureCanvas, ctx = HB3.pictureCtx;
      c.width = bitmap.width;
      c.height = bitmap.height;
      ctx.clearRect(0, 0, c.width, c.height);
      ctx.drawImage(bitmap, 0, 0);
      bitmap.close();
      HB3.decoded = ctx.getImageData(0, 0, c.width, c.height);
      return [c.width, c.height];
    }, function() {
      return null;
    });
  },
  // Copies the picture decoded last as 0xAARRGGBB words to ptr (w * h words) and lets it go.
  decodedPixels: function(ptr) {
    var data = HB3.decoded.data;
    var dst = HEAPU8.subarray(ptr, ptr + data.length);
    for (var i = 0; i < data.length; i += 4) {
      dst[i] = data[i + 2];
      dst[i + 1] = data[i + 1];
      dst[i + 2] = data[i];
      dst[i + 3] = data[i + 3];
    }
    HB3.decoded = null;
  },

  // F12 and saveScreenshot: the picture on screen becomes a PNG download.
  downloadPicture: function(ptr, w, h, name) {
    var c = document.createElement('canvas');
    c.width = w;
    c.height = h;
    var ctx = c.getContext('2d');
    var img = ctx.createImageData(w, h), src = HEAPU8.subarray(ptr, ptr + w * h * 4), dst = img.data;
    for (var i = 0; i < dst.length; i += 4) {
      dst[i] = src[i + 2];
      dst[i + 1] = src[i + 1];
      dst[i + 2] = src[i];
      dst[i + 3] = 255;
    }
    ctx.putImageData(img, 0, 0);
    c.toBlob(function(blob) {
      if (!blob) return;
      var a = document.createElement('a');
      a.href = URL.createObjectURL(blob);
      a.download = name;
      document.body.appendChild(a);
      a.click();
      a.remove();
      setTimeout(function() { URL.revokeObjectURL(a.href); }, 1000);
    }, 'image/png');
  },

  // ---- Text: the shipped font through a FontFace, glyphs drawn on a small canvas --------

  fontFamily: 'IPAGothic',
  fontSize: 18,
  loadFont: function() {
    try {
      var bytes = FS.readFile('/font/ipag.ttf');
      var face = new FontFace(HB3.fontFamily, bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.length));
      face.load().then(function(f) {
        document.fonts.add(f);
        HB3.fontReady = true;
      }, function(err) {
        console.warn('hinataboshi3: the game font cannot be used: ' + err);
        HB3.fontFailed = true;
      });
    } catch (e) {
      console.warn('hinataboshi3: no game font in the content pack');
      HB3.fontFailed = true;
    }
  },
  // Draws one character white on transparent into a cellW x cellH canvas with its top at
  // the cell's top, copies the coverage (alpha) to ptr (rows cellW apart) and returns the
  // advance; the drawn box's width and height go to the two words at box.
  glyph: function(cp, ptr, cellW, cellH, box) {
    if (!HB3.glyphCanvas) {
      HB3.glyphCanvas = document.createElement('canvas');
      HB3.glyphCanvas.width = cellW;
      HB3.glyphCanvas.height = cellH;
      HB3.glyphCtx = HB3.glyphCanvas.getContext('2d', {willReadFrequently: true});
    }
    var ctx = HB3.glyphCtx, ch = String.fromCodePoint(cp);
    ctx.clearRect(0, 0, cellW, cellH);
    ctx.font = HB3.fontSize + 'px "' + HB3.fontFamily + '"';
    ctx.textBaseline = 'alphabetic';
    ctx.fillStyle = '#fff';
    var m = ctx.measureText(ch);
    var ascent = Math.round(m.fontBoundingBoxAscent || HB3.fontSize * 0.88);  // the face's ascent
    ctx.fillText(ch, 0, ascent);
    var data = ctx.getImageData(0, 0, cellW, cellH).data;
    var w = 0, h = 0;
    for (var y = 0; y < cellH; y++) {
      for (var x = 0; x < cellW; x++) {
        var a = data[(y * cellW + x) * 4 + 3];
        HEAPU8[ptr + y * cellW + x] = a;
        if (a) {
          if (x + 1 > w) w = x + 1;
          if (y + 1 > h) h = y + 1;
        }
      }
    }
    HEAP32[box >> 2] = w;
    HEAP32[(box >> 2) + 1] = h;
    return Math.round(m.width);
  },

  // ---- Sound: WebAudio, decoded by the browser ------------------------------------------

  audioContext: function() {
    if (!HB3.audio) {
      var AC = window.AudioContext || window.webkitAudioContext;
      if (!AC) return null;
      HB3.audio = new AC();
      if (HB3.gestured) HB3.audio.resume();
    }
    return HB3.audio;
  },
  audioRunning: function() { return !!HB3.audio && HB3.audio.state === 'running'; },
  soundLoad: function(handle, path, music) {
    var ac = HB3.audioContext();
    var s = {buffer: null, voices: [], volume: 255, music: music, pending: null, gain: null};
    HB3.sounds[handle] = s;
    if (!ac) return;
    s.gain = ac.createGain();
    s.gain.connect(ac.destination);
    var bytes = FS.readFile(path);
    ac.decodeAudioData(bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.length)).then(function(buffer) {
      if (HB3.sounds[handle] !== s) return;
      s.buffer = buffer;
      if (s.pending !== null) HB3.soundPlay(handle, s.pending);
      s.pending = null;
    }, function() {
      console.warn('hinataboshi3: the browser cannot decode ' + path);
    });
  },
  soundLengthMs: function(handle) {
    var s = HB3.sounds[handle];
    return s && s.buffer ? Math.round(s.buffer.duration * 1000) : 0;
  },
  soundPlay: function(handle, loop) {
    var s = HB3.sounds[handle], ac = HB3.audio;
    if (!s || !ac || !s.gain) return;
    if (!s.buffer) {
      s.pending = loop;  // starts once decoded
      return;
    }
    if (s.music) {
      for (var h in HB3.sounds) if (HB3.sounds[h] && HB3.sounds[h].music) HB3.soundStop(+h);
      HB3.music = handle;
    } else if (s.voices.length >= 3) {
      // An effect sounds up to three times over itself; a fourth play cuts the oldest.
      var oldest = s.voices.shift();
      try { oldest.stop(); } catch (e) {}
    }
    var src = ac.createBufferSource();
    src.buffer = s.buffer;
    src.loop = !!loop;
    src.connect(s.gain);
    src.onended = function() {
      var i = s.voices.indexOf(src);
      if (i >= 0) s.voices.splice(i, 1);
    };
    s.voices.push(src);
    src.start();
  },
  soundStop: function(handle) {
    var s = HB3.sounds[handle];
    if (!s) return;
    s.pending = null;
    var voices = s.voices.splice(0);
    for (var i = 0; i < voices.length; i++) {
      try { voices[i].stop(); } catch (e) {}
    }
    if (HB3.music === handle) HB3.music = 0;
  },
  soundFree: function(handle) {
    HB3.soundStop(handle);
    var s = HB3.sounds[handle];
    if (s && s.gain) s.gain.disconnect();
    HB3.sounds[handle] = null;
  },
  soundPlaying: function(handle) {
    var s = HB3.sounds[handle];
    return s && (s.voices.length > 0 || s.pending !== null) ? 1 : 0;
  },
  soundVolume: function(handle, gain) {
    var s = HB3.sounds[handle];
    if (s && s.gain) s.gain.gain.value = gain;
  },

  // ---- Saves: the save folder is IndexedDB ----------------------------------------------

  // The game forces every save to the disk (fsync of the slot's temporary file, then of the
  // folder after the rename), which writes the folder through to IndexedDB and reports a
  // failure back (emscripten's fsync under ASYNCIFY). config.ini is only closed: it goes
  // through here; the temporary file is left to the fsyncs (it is renamed at once).
  watchSaveWrites: function() {
    var close = FS.close;
    FS.close = function(stream) {
      var wrote = (stream.flags & 3) !== 0 && stream.path && stream.path.indexOf(HB3.saveDir + '/') === 0 &&
        !/\.tmp$/.test(stream.path);
      var result = close.apply(this, arguments);
      if (wrote) HB3.syncSaves();
      return result;
    };
  },
  syncSaves: function() {
    FS.syncfs(false, function(err) {
      if (err) console.warn('hinataboshi3: the save folder could not be written to the browser storage: ' + err);
    });
  },
};

Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function() {
  // The game folder is the working directory; its save folder lives in IndexedDB.
  FS.mkdirTree(HB3.saveDir);
  FS.mount(IDBFS, {}, HB3.saveDir);
  Module['addRunDependency']('hb3-saves');
  FS.syncfs(true, function(err) {
    if (err) console.warn('hinataboshi3: the browser storage cannot be read; saves will not last: ' + err);
    FS.chdir('/game');
    HB3.watchSaveWrites();
    Module['removeRunDependency']('hb3-saves');
  });
});
// Once the content pack is in place (before the game starts): a first visit starts with the
// settings the game ships with.
var hb3ShellInitialized = Module['onRuntimeInitialized'];
Module['onRuntimeInitialized'] = function() {
  try {
    if (!FS.analyzePath(HB3.saveDir + '/config.ini').exists && FS.analyzePath('/shipped/config.ini').exists)
      FS.writeFile(HB3.saveDir + '/config.ini', FS.readFile('/shipped/config.ini'));
  } catch (e) {
    console.warn('hinataboshi3: the shipped settings could not be copied: ' + e);
  }
  if (hb3ShellInitialized) hb3ShellInitialized();
};
Module['print'] = function(text) { console.log(text); };
Module['printErr'] = function(text) { console.warn(text); };
