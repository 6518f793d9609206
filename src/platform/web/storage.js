// The game's fsync in a browser (a --js-library of the page): it writes the save folder through
// to IndexedDB and waits for the browser to finish (ASYNCIFY), so a save says
// "セーブ完了しました。" only once the browser has stored it, and "セーブに失敗しました。" when
// the storage refuses it. Emscripten's own fd_sync of this version waits as well, but hands a
// failed write back to the game as a success.
mergeInto(LibraryManager.library, {
  fd_sync__deps: ['$SYSCALLS', '$FS', '$Asyncify'],
  fd_sync__sig: 'ii',
  fd_sync: function(fd) {
    var stream;
    try {
      stream = SYSCALLS.getStreamFromFD(fd);
    } catch (e) {
      return 8;  // EBADF
    }
    return Asyncify.handleSleep(function(wakeUp) {
      var mount = stream.node.mount;
      if (!mount.type.syncfs) {
        wakeUp(0);  // the file lives in memory only
        return;
      }
      mount.type.syncfs(mount, false, function(err) {
        wakeUp(err ? 29 : 0);  // EIO
      });
    });
  },
});
