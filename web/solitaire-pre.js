// The page's side of the program, run before it starts: the player's data folder in the
// browser's IndexedDB, and the copy of it back there after each save.
//   Module.solitaireStorage  "lasting" once the stored data is loaded, "memory" when the browser
//                            refused storage (the game plays on, and the page says so once)
//   Module.solitaireSyncData()  copies the data folder to storage (called by the program)
//   Module.solitaireDataSynced() true when no copy is running or waiting (for tests)
const kDataDir = "/data";

// IndexedDB answers a first request, or the browser keeps nothing (private modes, storage turned
// off); IDBFS would abort the program if it were missing.
function openStorage(done) {
  let request;
  try {
    request = indexedDB.open("solitaire-storage-check");
  } catch (error) {
    done(error);
    return;
  }
  request.onsuccess = () => {
    request.result.close();
    done(null);
  };
  request.onerror = () => done(request.error || "refused");
  request.onblocked = () => done("blocked");
}

Module.preRun = Module.preRun || [];
Module.preRun.push(() => {
  FS.mkdir(kDataDir);
  addRunDependency("solitaire-data");
  const ready = (error) => {
    Module.solitaireStorage = error ? "memory" : "lasting";
    if (error) {
      console.warn("Solitaire: the browser keeps no data for this page (" + error + "); playing in memory");
      if (Module.solitaireStorageRefused) Module.solitaireStorageRefused();
    }
    removeRunDependency("solitaire-data");
  };
  if (typeof indexedDB === "undefined") {
    ready("no IndexedDB");
    return;
  }
  openStorage((error) => {
    if (error) {
      ready(error);
      return;
    }
    FS.mount(IDBFS, {}, kDataDir);
    FS.syncfs(true, ready);
  });
});

const sync = {running: false, again: false, failed: false, count: 0};
Module.solitaireSyncData = () => {
  if (Module.solitaireStorage !== "lasting") return;
  if (sync.running) {
    sync.again = true;
    return;
  }
  sync.running = true;
  FS.syncfs(false, (error) => {
    sync.running = false;
    if (error && !sync.failed) console.warn("Solitaire: cannot keep the data (" + error + "); trying again at the next save");
    sync.failed = !!error;
    sync.count += error ? 0 : 1;
    if (sync.again) {
      sync.again = false;
      Module.solitaireSyncData();
    }
  });
};
Module.solitaireDataSynced = () => !sync.running && !sync.again;
