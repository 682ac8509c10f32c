// The yardstick for the relay's CPU time: a broadcast relay with just enough of the protocol for ludo-load.
// It checks nothing, bounds nothing and keeps nothing for a rejoin.
const http = require("http");
const { WebSocketServer } = require("ws");

const rooms = new Map();
let lastNumber = 0;

const server = http.createServer((request, response) => {
  request.resume().on("end", () => response.end('{"userObject":{"userId":1},"token":""}'));
});

new WebSocketServer({ server, perMessageDeflate: false, skipUTF8Validation: true }).on("connection", (socket) => {
  let room, actor;
  socket.on("error", () => {});
  socket.on("message", (data) => {
    const verbEnd = data.indexOf(32);
    const verb = data.latin1Slice(0, verbEnd);
    if (verb === "to-all") {
      const payload = data.subarray(data.indexOf(32, data.indexOf(32, verbEnd + 1) + 1));
      const frame = Buffer.concat([Buffer.from(`event ${++lastNumber} 11 ${actor} 0`), payload]);
      for (const member of room) member.send(frame, { binary: false });
    } else if (verb === "hello") {
      socket.send("welcome");
    } else if (verb === "join-or-create") {
      const { name } = JSON.parse(data.subarray(verbEnd));
      room = rooms.get(name) ?? rooms.set(name, []).get(name);
      actor = room.push(socket);
      socket.send("joined");
    }
  });
});

server.listen(0, "127.0.0.1", () => console.log(`Listening on http://127.0.0.1:${server.address().port}`));
